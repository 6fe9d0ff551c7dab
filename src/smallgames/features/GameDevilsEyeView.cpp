/*
 * Fills the golden-coin page. Awake finds the model, the title, the upgrade list and the close
 * button, and Show draws the description and the upgrades from what Awake stored, so Awake has to
 * run first.
 */
#include "smallgames/features/GameDevilsEyeView.h"

#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

void GameDevilsEyeView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->DevilsEye.get();
  engine::GameObject& page = gameObject();
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  Upgrade = engine::MakeHandle(page.FindChild("Upgrade"));
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
}

void GameDevilsEyeView::Show() {
  // Awake leaves Model null when there is no manager; the page then stays undrawn.
  if (!Model) return;
  ToolsUI::SetFunctionTextView(gameObject().FindChild("FunctionText"), TextType::GongNengJieShao,
                               toolkit::GetText(TextType::Config14), "Home", FunctionTextState::Empty);
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), Upgrade.get(), TextType::EWaiJiaCheng,
                          toolkit::GetText(TextType::Config36), TextType::Config13);
}
