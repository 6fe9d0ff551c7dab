/*
 * Shows the mimic chests' description and upgrade list. Awake takes the model and writes the
 * title, and the event subscription held between OnEnable and OnDisable calls Show again after a
 * purchase.
 */
#include "smallgames/features/GameChestMonsterView.h"

#include "core/state/TSEvent.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

void GameChestMonsterView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->ChestMonster.get();
  engine::GameObject& page = gameObject();
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
}

// Subscribing does not draw anything by itself, so Show is called here as well for the first
// drawing.
void GameChestMonsterView::OnEnable() {
  m_Events.Start([this](const engine::GameEvent& event) {
    if (event.EventName == engine::EnumToName(TSEvent::BuffsStateBuy)) Show();
  });
  Show();
}

void GameChestMonsterView::OnDisable() {
  m_Events.Stop();
  SmallGamePage::OnDisable();
}

// The upgrade list is handed over again on each call, which is how a buff bought meanwhile reaches
// the page.
void GameChestMonsterView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  ToolsUI::SetFunctionTextView(page.FindChild("FunctionText"), TextType::JiChuGongNeng,
                               toolkit::GetText(TextType::Config62), "Home", FunctionTextState::Empty);
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), page.FindChild("Upgrade"), TextType::MoFaDaPei,
                          toolkit::GetText(TextType::Config63), TextType::Config13);
}
