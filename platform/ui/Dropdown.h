#pragma once
// A dropdown: a list of options and the index of the chosen one. Setting the value
// clamps it to the options and fires onValueChanged when it changes; a dropdown
// without options keeps its value. The caption text, when set, shows the chosen
// option's text.

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

struct OptionData {
  std::string text;
  const Sprite* image = nullptr;
};

class Dropdown : public Selectable {
 public:
  UIEvent<int> onValueChanged;
  // After changing the options directly, call RefreshShownValue.
  std::vector<OptionData> options;

  int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }

  void AddOptions(const std::vector<std::string>& texts);
  // Removes every option; the value goes back to 0 without an event.
  void ClearOptions();

  Text* captionText() const { return caption_.get(); }
  void SetCaptionText(Text* text);
  void RefreshShownValue();

 private:
  void Set(int value, bool notify);

  int value_ = 0;
  Handle<Text> caption_;
};

}  // namespace engine::ui
