/*
 * Keeps a value within two limits and stretches the fill rectangle to its share of the range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetMinValue(float value) {
  min_ = value;
  Set(value_, true);
  // Set returns early if the value stays, yet its share changes: 5 is half of 0..10 but a quarter
  // of 0..20.
  UpdateFill();
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
  UpdateFill();
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetFillRect(GameObject* fill) {
  fill_ = fill ? fill->handle() : Handle<GameObject>{};
  UpdateFill();
}

void Slider::Set(float value, bool notify) {
  // The limits may be in reverse order, which std::clamp does not allow.
  float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (clamped == value_) return;
  value_ = clamped;
  UpdateFill();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
  auto* rt = GetRectTransform(fill_.get());
  if (!rt) return;
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({normalizedValue(), 1});
}

}  // namespace engine::ui
