/*
 * Shows how full the raid bank is and offers two ways to fill the monster meters. Awake sets the
 * texts and binds the buttons, and Update redraws the bar. The free button calls the model
 * directly, while the paid one waits for the answer to its bottle request. Both end in Opened,
 * whose argument tells the free fill (0) from the paid one (1).
 */
#include "smallgames/features/GameAutoBattleView.h"

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

constexpr int kSecondNode = 7034;

}  // namespace

void GameAutoBattleView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinAutoBattle.get();
  engine::GameObject& page = gameObject();
  BindBar();
  // Read once here: Desc2 stays blank unless the node is already bought when the page wakes.
  const bool perSecond = UserControl::Instance && UserControl::Instance->CheckInheritBuy(kSecondNode);
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::ButtonAutoBattle));
  toolkit::SetChildText(&page, "Desc", toolkit::GetText(TextType::Config206));
  toolkit::SetChildText(&page, "Desc2", perSecond ? toolkit::GetText(TextType::Config207) : "");
  toolkit::SetChildText(&page, "ButtonDesc1", toolkit::GetText(TextType::WPText12));
  toolkit::SetChildText(&page, "ButtonDesc2", toolkit::GetText(TextType::WPText13));
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("ButtonOpen"), TextType::KaiQi2, [this] { ButtonOpen(); },
                                   AudioClipType::DefaultButton);
  BindBottleButton(page.FindChild("ButtonAD"), kPaidFillPrice, [this] { ButtonAD(); });
}

void GameAutoBattleView::Update() {
  if (!Model || !IsNewSecond()) return;
  const double bank = Model->GetValue();
  // The bar takes the bank as a share of its size, so 250 of 1000 would give 0.25.
  DrawBar(static_cast<float>(bank) / static_cast<float>(Model->m_TimeLimit),
          toolkit::Texts().GetText(TextType::WPText29, ToolsManager::NumberText(bank, 1), Model->m_TimeLimit));
}

void GameAutoBattleView::ButtonOpen() {
  // The null test stands first, so without a model the click delay is not consulted.
  if (!Model || UserControl::Instance->m_ClickDelayManager.Check("GameAutoBattleViewButtonOpen", 2)) return;
  Model->Opened(0);
  Close();
}

void GameAutoBattleView::ButtonAD() {
  if (!Model || UserControl::Instance->m_ClickDelayManager.Check("GameAutoBattleViewButtonAD", 2)) return;
  // The price is a positive constant, negated here because the request takes a change: -8 pays 8
  // bottles.
  smallgames::ChangeMagicBottles(-kPaidFillPrice, [view = engine::MakeHandle(this)](bool answered) {
    CallbackAutoBattle(view, answered);
  });
}

// Works without the page: the fill goes through the manager, and the handle is used only to close
// a page that still exists.
void GameAutoBattleView::CallbackAutoBattle(engine::Handle<GameAutoBattleView> view, bool answered) {
  SmallGameManager* manager = Manager();
  if (!answered || !manager) return;
  manager->MinAutoBattle->Opened(1);
  if (view) view->Close();
}

void GameAutoBattleView::CallbackAutoBattle(CallbackType type) {
  if (type == CallbackType::Cancel || !Model) return;
  Model->Opened(1);
  Close();
}
