#pragma once
// A toast on the live UI root's tips layer, for code outside the views; skipped in
// scenes without a UI root.

#include <string>

#include "config/TextType.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

inline void ShowToast(TextType title, const std::string& text, float seconds) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(title, text, seconds);
}

inline void ShowToast(TextType title, TextType text, float seconds) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(title, text, seconds);
}
