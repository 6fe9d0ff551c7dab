/*
 * Draws the carnival page and turns its three start buttons into starts of the model's carnival.
 * Awake binds the widgets, Show sets the note, the day's count and the visible buttons, and Update
 * refreshes the bar once per new second. Each start button passes through CheckFull first.
 * ButtonOpen then starts the carnival directly, while ButtonAD and ButtonFree close the page and
 * leave the start to CallbackCarnival, which is static because its answer comes after that close.
 */
#include "smallgames/features/GameCarnivalView.h"

#include <string>

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

namespace {

constexpr int kDebounceSeconds = 2;
constexpr float kToastSeconds = 2;

std::string TwoLines(TextType first, TextType second) {
  return toolkit::GetText(first) + "\n" + toolkit::GetText(second);
}

}  // namespace

void GameCarnivalView::Awake() {
  // Model stays null when there is no manager; Show, Update and CheckFull each test it, so the
  // page then draws its fixed texts and starts nothing.
  if (SmallGameManager* manager = Manager()) Model = manager->MinCarnival.get();
  engine::GameObject& page = gameObject();
  BindBar();
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::ButtonCarnival));
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("ButtonOpen"), [this] { ButtonOpen(); }, AudioClipType::DefaultButton);
  toolkit::SetChildText(&page, "ButtonOpen/Text", TwoLines(TextType::WPText7, TextType::KaiQi2));
  engine::GameObject* ad = page.FindChild("ButtonAD");
  ToolsManager::OnClickAddListener(ad, [this] { ButtonAD(); }, AudioClipType::DefaultButton);
  ToolsUI::SetButton(ad, ButtonType::Video, 0);
  toolkit::SetChildActive(ad, "Reward/Text", true);
  toolkit::SetChildText(ad, "Reward/Text", toolkit::GetText(TextType::WPText8));
  engine::GameObject* free = page.FindChild("ButtonFree");
  ToolsManager::OnClickAddListener(free, [this] { ButtonFree(); }, AudioClipType::DefaultButton);
  if (free) free->SetActive(false);
  toolkit::SetChildText(free, "Reward/Text", TwoLines(TextType::WPText153, TextType::WPText8));
  toolkit::SetChildText(&page, "Image/Text", toolkit::GetText(TextType::WPText9));
}

// Open leaves the note as it was last drawn; only the other two states switch it.
void GameCarnivalView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  switch (Model->IsOpen()) {
    case ActivityStatus::Satisfy:
      toolkit::SetChildActive(&page, "Text", false);
      break;
    case ActivityStatus::NotSatisfied:
      toolkit::SetChildActive(&page, "Text", true);
      toolkit::SetChildText(&page, "Text", toolkit::GetText(TextType::Config126));
      break;
    case ActivityStatus::Open:
      break;
  }
  toolkit::SetChildText(&page, "ButtonDesc3",
                        toolkit::Texts().GetText(TextType::WPText23, Model->GetAD_Carnival_Num(),
                                                 MinGameCarnival::kDailyAds));
  const SavedData* save = UserControl::Instance ? UserControl::Instance->SData.get() : nullptr;
  // Without a save needsAd is false, so the free button is the one shown. With a limit of 5, a
  // count of 4 still offers the ad and the direct start, and a count of 5 or more offers only the
  // free button.
  const bool needsAd = save && save->AD_Carnival_Num < MinGameCarnival::kDailyAds;
  toolkit::SetChildActive(&page, "ButtonAD", needsAd);
  toolkit::SetChildActive(&page, "ButtonOpen", needsAd);
  toolkit::SetChildActive(&page, "ButtonFree", !needsAd);
}

void GameCarnivalView::Update() {
  if (!Model || !IsNewSecond()) return;
  if (Model->IsOpen() == ActivityStatus::Open) {
    const int length = Model->GetMaxUpTimer();
    // The casts keep the fraction: 30 of 120 fills the bar to 0.25.
    DrawBar(static_cast<float>(Model->m_TimerPro) / static_cast<float>(length),
            std::to_string(Model->m_TimerPro) + " / " + std::to_string(length));
  } else {
    const int charge = Model->GetCharge();
    DrawBar(static_cast<float>(charge) / static_cast<float>(Model->MaxTimer),
            std::to_string(charge) + " / " + std::to_string(Model->MaxTimer));
  }
}

// A true answer also proves that Model is not null, and ButtonOpen relies on that when it uses
// Model without a test of its own.
bool GameCarnivalView::CheckFull() const {
  if (Model && Model->GetCharge() >= Model->MaxTimer) return true;
  ShowToast(TextType::InformationErrorTitle, TextType::Config99, kToastSeconds);
  return false;
}

void GameCarnivalView::ButtonOpen() {
  if (!CheckFull()) return;
  Model->Opened(MinGameCarnival::kFreePro);
  Close();
}

void GameCarnivalView::ButtonAD() {
  UserControl* user = UserControl::Instance;
  // The charge is tested before the click delay, so a tap on an uncharged carnival shows the toast
  // without reaching the delay check.
  if (!CheckFull() || !user || user->m_ClickDelayManager.Check("GameCarnivalViewButtonAD", kDebounceSeconds)) return;
  Close();
  // The count is read again at the tap, so a page drawn before the limit was reached still takes
  // the letter path instead of another ad.
  if (user->SData->AD_Carnival_Num < MinGameCarnival::kDailyAds)
    user->m_ADManager.ShowAD(&GameCarnivalView::CallbackCarnival, ADFunType::AD_Carnival);
  else if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowLetter(&GameCarnivalView::CallbackCarnival);
}

void GameCarnivalView::ButtonFree() {
  UserControl* user = UserControl::Instance;
  if (!CheckFull() || !user || user->m_ClickDelayManager.Check("GameCarnivalViewButtonFree", kDebounceSeconds)) return;
  Close();
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowLetter(&GameCarnivalView::CallbackCarnival);
}

// Letter starts raise the same count as ad starts, so it can pass kDailyAds; the comparisons with
// "less than" keep the free button offered from then on.
void GameCarnivalView::CallbackCarnival(CallbackType type) {
  SmallGameManager* manager = Manager();
  if (type == CallbackType::Cancel || !manager || !UserControl::Instance->SData) return;
  UserControl::Instance->SData->AD_Carnival_Num += 1;
  manager->MinCarnival->Opened(MinGameCarnival::kADPro);
  CloseWindow();
  smallgames::RelastData();
}
