/*
 * Holds what the small-game pages share: access to the manager and the window that copes with a
 * missing singleton, the once-a-second gate, and the meter. FollowingPage subscribes when enabled
 * and draws at once, redraws on a listed event, and on disable unsubscribes before the base closes
 * the dialogs.
 */
#include "smallgames/core/SmallGamePage.h"

#include <utility>

#include "core/state/UserControl.h"
#include "platform/ui/Slider.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

void SmallGamePage::OnDisable() {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->Close();
}

void SmallGamePage::CloseWindow() {
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr) window->Close();
}

SmallGameManager* SmallGamePage::Manager() {
  return UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
}

bool SmallGamePage::IsNewSecond() {
  const int now = UserControl::Instance ? UserControl::Instance->m_CurrentTimer : 0;
  // UpdataTimer starts at 0, so the first call passes. At game second 10 it becomes 11, and calls
  // return false until the clock reads 11.
  if (UpdataTimer > static_cast<float>(now)) return false;
  UpdataTimer = static_cast<float>(now + 1);
  return true;
}

void SmallGamePage::BindBottleButton(engine::GameObject* button, int price, CallbackFun fn) {
  ToolsManager::OnClickAddListener(button, std::move(fn), AudioClipType::DefaultButton);
  // The button takes a change, not a price, so a price of 2 goes in as -2.
  ToolsUI::SetButton(button, ButtonType::RedPotion3, -price);
}

void SmallGamePage::SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void SmallGamePage::BindBar() {
  m_Bar = engine::MakeHandle(gameObject().FindChild("Bar"));
  m_BarText = engine::MakeHandle(gameObject().FindChild("Bar/Text"));
}

void SmallGamePage::DrawBar(float share, const std::string& text) {
  if (auto* bar = m_Bar ? m_Bar->GetComponent<engine::ui::Slider>() : nullptr) bar->SetValue(share);
  toolkit::SetText(m_BarText.get(), text);
}

void FollowingPage::OnEnable() {
  m_Events.Start([this](const engine::GameEvent& event) {
    for (TSEvent follows : m_Follows)
      if (event.EventName == engine::EnumToName(follows)) {
        Show();
        // One draw per event is enough, even if the list named it twice.
        return;
      }
  });
  // Events sent while the page was disabled were missed, so it draws the present state now.
  Show();
}

void FollowingPage::OnDisable() {
  m_Events.Stop();
  SmallGamePage::OnDisable();
}
