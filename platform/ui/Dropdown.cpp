/*
 * The methods here that change the options, the caption or the value finish by rewriting the
 * caption from value_, and Set raises its event after that.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
  caption_ = MakeHandle(text);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = caption_.get();
  if (!caption) return;
  // value_ can point past a list that was shortened directly; the caption is then emptied.
  bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->text = has ? options[static_cast<std::size_t>(value_)].text : std::string();
}

void Dropdown::Set(int value, bool notify) {
  if (options.empty()) return;
  // With three options, 7 becomes 2; if 2 was already chosen, nothing fires.
  int clamped = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine::ui
