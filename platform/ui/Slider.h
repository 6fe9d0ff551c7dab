#pragma once
// A slider: a value between minValue and maxValue (0 and 1 unless set). Setting the
// value clamps it and fires onValueChanged when it changes. The fill rect, when set,
// is stretched from the left edge to the value's share of the slider.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Slider : public Selectable {
 public:
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a bound clamps the value again (firing the event when it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);

  // The value as a share of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  GameObject* fillRect() const { return fill_.get(); }
  void SetFillRect(GameObject* fill);

 private:
  void Set(float value, bool notify);
  void UpdateFill();

  float value_ = 0, min_ = 0, max_ = 1;
  Handle<GameObject> fill_;
};

}  // namespace engine::ui
