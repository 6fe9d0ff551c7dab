#include "toolkit/ClickDelayManager.h"

#include "config/TextType.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// "Too many taps, try again later", for 2 seconds; skipped in scenes without a UI root.
void ShowRefusal() {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(TextType::InformationErrorTitle, TextType::WPText114, 2);
}

}  // namespace

bool ClickDelayManager::Check(const std::string& name, int timer) {
  if (m_Dic.contains(name)) {
    ShowRefusal();
    return true;
  }
  m_Dic.Add(name, ButtonInfo{timer});
  return false;
}

void ClickDelayManager::Add(const std::string& name, int timer) { m_Dic.emplace(name, ButtonInfo{timer}); }

void ClickDelayManager::Update() {
  otherStus.clear();
  for (auto& [name, info] : m_Dic) {
    if (info.timer > 0) --info.timer;  // a block at 0 or below is over already
    if (info.timer <= 0) otherStus.push_back(name);
  }
  for (const std::string& name : otherStus) m_Dic.erase(name);
}
