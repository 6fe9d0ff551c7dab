/*
 * Shows the rage meter and lets the player release its tide once it is full. Show sets up the
 * offers for the coming wave, and Update redraws the bar. Both buttons pass CheckFull and a click
 * delay; the free one releases at once, the paid one only when the bottle request is answered with
 * success.
 */
#include "smallgames/features/GameAngerView.h"

#include <string>

#include "core/state/UserControl.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

constexpr int kTide = 10, kBigTide = 20;
// Waves 6, 12 and 18 are mimic waves. Wave 0 also divides evenly by 6, so the test asks for at
// least 1.
constexpr int kMimicWave = 6;

// Whether the next tide is a mimic wave.
bool IsMimicWave(int wave) { return wave >= 1 && wave % kMimicWave == 0; }

}  // namespace

void GameAngerView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinAnger.get();
  engine::GameObject& page = gameObject();
  BindBar();
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::Config101));
  toolkit::SetChildText(&page, "Desc", toolkit::GetText(TextType::Config134));
  toolkit::SetChildText(&page, "Text", toolkit::GetText(TextType::Config131));
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("GameObject/ButtonOpen"), TextType::KaiQi2,
                                   [this] { ButtonOpen(); }, AudioClipType::DefaultButton);
  BindBottleButton(page.FindChild("GameObject/ButtonAD"), kBigTidePrice, [this] { ButtonAD(); });
}

void GameAngerView::Update() {
  if (!Model || !IsNewSecond()) return;
  // The casts keep the division fractional: 50 of 200 would draw a quarter of the bar.
  DrawBar(static_cast<float>(Model->GetValue()) / static_cast<float>(Model->MaxValue),
          std::to_string(Model->GetValue()) + " / " + std::to_string(Model->MaxValue));
}

void GameAngerView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  const bool mimics = IsMimicWave(Model->GetMonsterNum());
  toolkit::SetChildText(&page, "GameObject/ButtonOpen/ButtonDesc1",
                        toolkit::GetText(mimics ? TextType::WPText102 : TextType::WPText10));
  if (mimics) toolkit::SetChildText(&page, "GameObject/ButtonAD/ButtonDesc2", toolkit::GetText(TextType::WPText11));
  toolkit::SetChildActive(&page, "GameObject/ButtonAD", mimics);
}

bool GameAngerView::CheckFull() const {
  // True also means that Model is set, so the button handlers use it without a test of their own.
  if (Model && Model->GetValue() >= Model->MaxValue) return true;
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowInformation(TextType::InformationErrorTitle, TextType::Config163, 2);
  return false;
}

void GameAngerView::ButtonOpen() {
  // CheckFull comes first, so a tap on a meter that is not full shows the toast and never reaches
  // the click delay.
  if (!CheckFull() || UserControl::Instance->m_ClickDelayManager.Check("GameAngerViewButtonOpen", 2)) return;
  Model->Opened(kTide);
  Close();
}

void GameAngerView::ButtonAD() {
  if (!CheckFull() || UserControl::Instance->m_ClickDelayManager.Check("GameAngerViewButtonAD", 2)) return;
  // The answer may come after the page is gone, so the callback holds a handle instead of this.
  smallgames::ChangeMagicBottles(-kBigTidePrice, [view = engine::MakeHandle(this)](bool answered) {
    CallbackAnger(view, answered);
  });
}

void GameAngerView::CallbackAnger(engine::Handle<GameAngerView> view, bool answered) {
  // The tide is released through the manager, not the view, so a paid release still happens when
  // the page no longer exists.
  SmallGameManager* manager = Manager();
  if (!answered || !manager) return;
  manager->MinAnger->Opened(kBigTide);
  if (view) view->Close();
}

void GameAngerView::CallbackAnger(CallbackType type) {
  if (type == CallbackType::Cancel || !Model) return;
  Model->Opened(kBigTide);
  Close();
}
