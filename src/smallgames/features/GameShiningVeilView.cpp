/*
 * Sells a timed boost for magic bottles and shows how long a running one still lasts. Show redraws
 * the bonuses, the rule and the two buttons, while Update touches only the remaining time. Both
 * buttons use the same payment helper and key and differ in the bottle change they pass; Open is
 * the callback that hands a change to the model.
 */
#include "smallgames/features/GameShiningVeilView.h"

#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/BoostPayment.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace {

constexpr const char* kPayKey = "GameShiningVeilViewButtonPlay";
constexpr int kPaySeconds = 3;

// Reaches the model through the manager it is given and captures nothing of the page, so it does
// not depend on the page still being there.
void Open(SmallGameManager& games, int change) { games.ShiningVeil->Opened(change); }

}  // namespace

void GameShiningVeilView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->ShiningVeil.get();
  engine::GameObject& page = gameObject();
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  if (Model) toolkit::SetChildText(&page, "Text2", toolkit::GetText(boosts::DurationNote(*Model)));
}

void GameShiningVeilView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), page.FindChild("Upgrade"), TextType::EWaiJiaCheng,
                          toolkit::GetText(TextType::Config31), TextType::UpgradeNumShiningVeil);
  ToolsUI::SetFunctionTextView(page.FindChild("FunctionText"), TextType::KaiQiXiaoGuo,
                               boosts::FactorText(TextType::Config11, Model->GetShowPro()), "Home",
                               boosts::Badge(*Model));
  // The constants are changes to the bottle balance, so they are negated to give a price: a change
  // of -2 is shown as 2.
  BindBottleButton(page.FindChild("Buttons/ButtonPlay"), -boosts::kPlayChange, [this] { ButtonPlay(); });
  engine::GameObject* play2 = page.FindChild("Buttons/ButtonPlay2");
  BindBottleButton(play2, -boosts::kPlay2Change, [this] { ButtonPlay2(); });
  if (play2) play2->SetActive(Model->SellsDoubleTime());
}

void GameShiningVeilView::Update() {
  // The second test limits the object lookup and the text to one pass per new second.
  if (!Model || !IsNewSecond()) return;
  engine::GameObject* timer = gameObject().FindChild("Timer");
  if (!timer) return;
  const bool running = Model->IsOpen();
  timer->SetActive(running);
  if (running) toolkit::SetChildText(timer, "Text", boosts::RemainingText(*Model));
}

void GameShiningVeilView::ButtonPlay() {
  if (Model) boosts::Pay(*Model, kPayKey, kPaySeconds, boosts::kPlayChange, Open);
}

void GameShiningVeilView::ButtonPlay2() {
  if (Model) boosts::Pay(*Model, kPayKey, kPaySeconds, boosts::kPlay2Change, Open);
}
