/*
 * Fills the page of either news ticker from the row of its model. The two constructors differ only
 * in the function that picks the ticker; Awake resolves it and finds the view, and Show needs
 * both.
 */
#include "smallgames/features/GameNewsView.h"

#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

// The lambda captures nothing, as PickModel is a plain function pointer. It is only stored here
// and called in Awake, so the page can be constructed before the manager exists.
GameNewsView::GameNewsView()
    : NewsTickerView([](SmallGameManager& games) -> NewsTicker* { return games.News.get(); }) {}

GameNews2View::GameNews2View()
    : NewsTickerView([](SmallGameManager& games) -> NewsTicker* { return games.News2.get(); }) {}

void NewsTickerView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = m_Pick(*manager);
  m_View = engine::MakeHandle(gameObject().FindChild("View"));
  if (Model && Model->Info) toolkit::SetChildText(m_View.get(), "Title/Text", Model->Info->GetName());
  ToolsManager::OnClickAddListener(
      toolkit::ChildAt(m_View.get(), "ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
}

void NewsTickerView::Show() {
  engine::GameObject* view = m_View.get();
  // Without a manager or the "View" child, Awake leaves one of these null and the page stays
  // undrawn.
  if (!Model || !view) return;
  view->SetActive(true);
  const NewsRow& row = Model->Row();
  ToolsUI::SetFunctionTextView(view->FindChild("FunctionText"), TextType::JiChuGongNeng,
                               toolkit::GetText(row.functionText), "Home", FunctionTextState::Empty);
  ToolsUI::SetUpgradeView(Model->GetUpgrade(), view->FindChild("Upgrade"), TextType::GongNengJieShao,
                          toolkit::GetText(row.listText), row.counterText);
}
