#pragma once
// A text input field. Changing the text fires onValueChanged when it changes; the
// end of an edit by the player (Input::EnterText) fires onEndEdit with the text.

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class InputField : public Selectable {
 public:
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine::ui
