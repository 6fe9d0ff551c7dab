/*
 * Holds the buy amount and decides how many mine rows the list has, while the rows do the drawing
 * and buying. CheckItemList2 runs at Start and must run again after a purchase that may change
 * which mines are owned. ButtonHot changes only the shared m_HotNum and its label.
 */
#include "ui/BuildingsView.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/GameFun.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

void BuildingsView::Awake() { m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View")); }

void BuildingsView::Start() {
  if (!m_View) return;
  m_View->SetActive(true);
  engine::GameObject* hot = toolkit::ChildAt(m_View.get(), "Button");
  ToolsManager::OnClickAddListener(hot, [this] { ButtonHot(); }, AudioClipType::DefaultButton);
  m_Text_Hot = engine::MakeHandle(toolkit::ChildAt(hot, "Text"));
  toolkit::SetText(m_Text_Hot.get(), Common::GameFun::GetHotNum(m_HotNum));
  toolkit::SetChildText(m_View.get(), "Title/Text", toolkit::GetText(TextType::ButtonBuildings));
  engine::GameObject* list = toolkit::ChildAt(m_View.get(), "Vertical Scroll View");
  scrollView = engine::MakeHandle(list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr);
  CheckItemList2();
  ToolsUI::SetPost(&gameObject());
}

void BuildingsView::Show(bool active) {
  if (m_View && m_View->activeSelf() != active) m_View->SetActive(active);
}

void BuildingsView::CheckItemList2() {
  const auto* mines = UserControl::Instance ? UserControl::Instance->GetBuildingDatas() : nullptr;
  if (!scrollView || !mines) return;
  int lastOwned = 0;
  int position = 0;
  for (const auto& [id, mine] : *mines) {
    // The records must run in table order, since the count taken here is used as a row position.
    if (mine.L < 1) break;
    lastOwned = position++;
  }
  const int mineCount = static_cast<int>(GameConfig::Instance->m_BuildingsConfig->GetBuildingInfos().size());
  // lastOwned is a position: three owned mines give 2, so 2 + 2 = 4 rows. With none owned it stays
  // 0 and two rows are counted. The table's size is the ceiling.
  scrollView->SetItemCount(std::min(lastOwned + 2, mineCount));
}

void BuildingsView::ButtonHot() {
  m_HotNum = Common::GameFun::Hot(m_HotNum);
  toolkit::SetText(m_Text_Hot.get(), Common::GameFun::GetHotNum(m_HotNum));
}
