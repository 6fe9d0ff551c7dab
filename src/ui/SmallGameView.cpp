/*
 * Opens one page at a time, looking each up on first use and keeping its handle in
 * m_SmallGameViewDic.
 */
#include "ui/SmallGameView.h"

#include "config/FunType.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

void SmallGameView::Awake() {
  m_ButtonBG = engine::MakeHandle(toolkit::DirectChild(gameObject(), "ButtonBG"));
  ToolsManager::OnClickAddListener(m_ButtonBG.get(), [this] { Close(); }, AudioClipType::DefaultButton);
}

void SmallGameView::ShowView(FunType type) {
  engine::GameObject* page = GetSmallGameViewDic(type);
  if (!page) {
    page = ToolsUI::GetTransformFind(&gameObject(), engine::EnumToName(type));
    if (!page) return;
    InitSmallGameView(type, page);
  }
  // Close must precede the activation: it hides every kept page, this one included, and the
  // backdrop. The offline page therefore has no backdrop, even if the previous page had one.
  Close();
  page->SetActive(true);
  if (type != FunType::GameOffLineView && m_ButtonBG) m_ButtonBG->SetActive(true);
}

void SmallGameView::Close() {
  if (m_ButtonBG) m_ButtonBG->SetActive(false);
  // A handle whose page is gone is skipped.
  for (const auto& [type, page] : m_SmallGameViewDic)
    if (page) page->SetActive(false);
}

engine::GameObject* SmallGameView::GetSmallGameViewDic(FunType type) const {
  const auto* page = m_SmallGameViewDic.Get(type);
  return page ? page->get() : nullptr;
}

engine::GameObject* SmallGameView::InitSmallGameView(FunType type, engine::GameObject* tr) {
  if (tr) m_SmallGameViewDic.insert_or_assign(type, tr->handle());
  return tr;
}
