/*
 * Draws the gold switch in one of two layouts and sells its running time for bottles. Awake
 * prepares both layouts, Show picks one by Model->CheckInherit() and binds its pay buttons, and
 * Update runs the countdown of the layout in use. Both buttons end in boosts::Pay, which receives
 * Open as the step that acts on the switch.
 */
#include "smallgames/features/GameGoldSwitchView.h"

#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/BoostPayment.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace {

// Both pay buttons use this one key, so boosts::Pay sees their taps under the same name.
constexpr const char* kPayKey = "GameGoldSwitchViewButtonPlay";
constexpr int kPaySeconds = 2;

// Reaches the switch through the manager it is given and holds no page, so it doesn't depend on
// the page still being there.
void Open(SmallGameManager& games, int change) { games.GoldSwitch->Opend(change); }

}  // namespace

void GameGoldSwitchView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->GoldSwitch.get();
  engine::GameObject& page = gameObject();
  m_View1 = engine::MakeHandle(page.FindChild("View1"));
  m_View2 = engine::MakeHandle(page.FindChild("View2"));
  m_TimerGo1 = engine::MakeHandle(page.FindChild("View1/Timer"));
  m_Timer1 = engine::MakeHandle(page.FindChild("View1/Timer/Text"));
  m_TimerGo2 = engine::MakeHandle(page.FindChild("View2/Timer"));
  m_Timer2 = engine::MakeHandle(page.FindChild("View2/Timer/Text"));
  // Both layouts name their common children alike, so one loop serves them; a missing layout is
  // skipped.
  for (engine::GameObject* layout : {m_View1.get(), m_View2.get()}) {
    if (!layout) continue;
    if (Model && Model->Info) toolkit::SetChildText(layout, "Title/Text", Model->Info->GetName());
    ToolsManager::OnClickAddListener(
        layout->FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
    if (Model) toolkit::SetChildText(layout, "Text2", toolkit::GetText(boosts::DurationNote(*Model)));
  }
}

// Reads Model unchecked; Show makes sure of it before calling.
void GameGoldSwitchView::DrawFunctionText(engine::GameObject* layout) const {
  ToolsUI::SetFunctionTextView(layout->FindChild("FunctionText"), TextType::JiChuGongNeng,
                               boosts::FactorText(TextType::Config8, Model->GetShowPro()), "Home",
                               boosts::Badge(*Model));
}

void GameGoldSwitchView::Show() {
  if (!Model || !m_View1 || !m_View2) return;
  // Asked again on each draw, so the page changes layout at the first redraw after the node is
  // bought.
  const bool strong = Model->CheckInherit();
  m_View1->SetActive(!strong);
  m_View2->SetActive(strong);
  engine::GameObject* layout = strong ? m_View2.get() : m_View1.get();
  DrawFunctionText(layout);
  if (!strong) {
    ToolsUI::SetFunctionTextView(layout->FindChild("FunctionText2"), TextType::MoFaDaPei,
                                 toolkit::GetText(TextType::Config52), "Tiles", FunctionTextState::Empty);
    // The button's number and the change ButtonPlay passes on come from the same constant, so the
    // two can't drift apart.
    BindBottleButton(layout->FindChild("ButtonPlay"), -boosts::kPlayChange, [this] { ButtonPlay(); });
    return;
  }
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), layout->FindChild("Upgrade"), TextType::MoFaDaPei,
                          toolkit::GetText(TextType::Config30), TextType::Config13);
  BindBottleButton(layout->FindChild("Buttons/ButtonPlay"), -boosts::kPlayChange, [this] { ButtonPlay(); });
  engine::GameObject* play2 = layout->FindChild("Buttons/ButtonPlay2");
  BindBottleButton(play2, -boosts::kPlay2Change, [this] { ButtonPlay2(); });
  // The second button is bound either way and merely hidden while double time isn't sold.
  if (play2) play2->SetActive(Model->SellsDoubleTime());
}

void GameGoldSwitchView::Update() {
  if (!Model || !IsNewSecond()) return;
  const bool running = Model->IsOpen();
  const bool strong = Model->CheckInherit();
  // Both timers are set each time, so the one in the other layout goes off when the layout
  // changes.
  SetActive(m_TimerGo1, running && !strong);
  SetActive(m_TimerGo2, running && strong);
  if (running) toolkit::SetText((strong ? m_Timer2 : m_Timer1).get(), boosts::RemainingText(*Model));
}

void GameGoldSwitchView::ButtonPlay() {
  if (Model) boosts::Pay(*Model, kPayKey, kPaySeconds, boosts::kPlayChange, Open);
}

void GameGoldSwitchView::ButtonPlay2() {
  if (Model) boosts::Pay(*Model, kPayKey, kPaySeconds, boosts::kPlay2Change, Open);
}
