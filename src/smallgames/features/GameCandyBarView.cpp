/*
 * Draws the candy bar's page in one of three states: for sale, running or used up. Awake looks up
 * the parts and binds the buttons; Show hides the changeable parts, then brings back those that
 * fit the model's state. A tap on the buy button asks the model and draws again.
 */
#include "smallgames/features/GameCandyBarView.h"

#include "config/GameConfig.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

void GameCandyBarView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->CandyBar.get();
  engine::GameObject& page = gameObject();
  ButtonOpen = engine::MakeHandle(page.FindChild("ButtonOpen"));
  m_Text1 = engine::MakeHandle(page.FindChild("Text1"));
  m_Text2 = engine::MakeHandle(page.FindChild("Text2"));
  engine::GameObject* bar = page.FindChild("BarThinYellow");
  BarBigYellow = engine::MakeHandle(bar ? bar->GetComponent<engine::ui::Slider>() : nullptr);
  TimerText = engine::MakeHandle(page.FindChild("BarThinYellow/Timer"));
  Timer = engine::MakeHandle(TimerText ? TimerText->GetComponent<engine::Countdown>() : nullptr);
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  ToolsUI::SetFunctionTextView(page.FindChild("FunctionText"), TextType::JiChuGongNeng,
                               toolkit::GetText(TextType::Config7), "Home", FunctionTextState::Empty);
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      ButtonOpen.get(), [this] { CallbackButtonOpen(); }, AudioClipType::DefaultButton);
}

void GameCandyBarView::Show() {
  if (!Model) return;
  SetActive(ButtonOpen, false);
  SetActive(m_Text1, false);
  SetActive(m_Text2, false);
  // Stopped before the switch so that a countdown from an earlier Show does not run on over the
  // fixed "0" or "60:00".
  if (Timer) Timer->StopCountdown();
  // The full bar stands for the unsold hour; the other two states replace it.
  float share = 1;
  switch (Model->IsOpen()) {
    case ActivityStatus::Satisfy:
      toolkit::SetText(m_Text2.get(), toolkit::GetText(TextType::Config29));
      SetActive(m_Text2, true);
      toolkit::SetText(TimerText.get(), "0");
      share = 0;
      break;
    case ActivityStatus::Open: {
      toolkit::SetText(m_Text1.get(), toolkit::GetText(TextType::QiDongZhong));
      SetActive(m_Text1, true);
      const int remaining = Model->GetRemainingTimer();
      if (Timer) Timer->ResetCountdown(remaining);
      // With 900 seconds left and a maximum of 3600, the bar would stand at 0.25.
      share = static_cast<float>(remaining) / static_cast<float>(GameConfig::Instance->CandyBarMaxTimer);
      break;
    }
    case ActivityStatus::NotSatisfied:
      ToolsUI::SetButton(ButtonOpen.get(), ButtonType::RedPotion3, GameCandyBar::kPrice);
      SetActive(ButtonOpen, true);
      toolkit::SetText(TimerText.get(), "60:00");
      break;
  }
  if (engine::ui::Slider* bar = BarBigYellow.get()) bar->SetValue(share);
}

void GameCandyBarView::CallbackButtonOpen() {
  if (Model) Model->Opened();
  // Draws the state as it is now: while the purchase is unanswered and the save unchanged, the
  // button stays.
  Show();
}
