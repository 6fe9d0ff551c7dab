#include "platform/ui/InputField.h"

namespace engine::ui {

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  std::string changed = text_;  // a listener may change the text again
  onValueChanged.Invoke(changed);
}

}  // namespace engine::ui
