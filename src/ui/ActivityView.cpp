/*
 * Fills a scroll list with copies of a hidden template and keeps a map from game id to copy, which
 * stops duplicates and serves the later calls for position and red dot. Awake must run before the
 * first entry is added, since without the template or the list nothing is created. Table rows are
 * looked up again at each use and not kept.
 */
#include "ui/ActivityView.h"

#include <string>

#include "config/GameConfig.h"
#include "config/SmallGameConfig.h"
#include "platform/ui/Toggle.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace {

const SmallGameInfo* GameRow(int gameID) { return GameConfig::Instance->m_SmallGameConfig->GetGamesByID(gameID); }

}  // namespace

void ActivityView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  m_List = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Scroll View/Viewport/Content"));
  m_Image = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Scroll View/Viewport/Content/Image"));
  if (m_View) m_View->SetActive(false);
  if (m_Image) m_Image->SetActive(false);
  toolkit::SetChildText(m_View.get(), "Title/Text", toolkit::GetText(TextType::ButtonActivity));
}

void ActivityView::Start() { ToolsUI::SetPost(&gameObject()); }

engine::GameObject* ActivityView::AddActivityView(int gameID, CallbackFun call) {
  // For a listed id the new callback is dropped; the entry keeps the one it was made with.
  if (engine::Handle<engine::GameObject>* listed = m_ALL.Get(gameID)) return listed->get();
  const SmallGameInfo* row = GameRow(gameID);
  if (!row || !m_Image || !m_List) return nullptr;
  engine::GameObject* entry = engine::Instantiate(m_Image.get(), m_List.get());
  if (!entry) return nullptr;
  toolkit::SetChildText(entry, "Text", row->GetName());
  entry->SetName(std::to_string(gameID));
  entry->transform().SetSiblingIndex(row->Idx);
  toolkit::SetChildSprite(entry, "Background", row->Icon);
  toolkit::SetChildActive(entry, "RedDot", false);
  entry->SetActive(true);
  m_ALL.emplace(gameID, entry->handle());
  ToolsManager::OnClickToggleAddListener(entry, std::move(call), AudioClipType::DefaultButton);
  // The entry springs back off, so that every tap on it opens its page again.
  if (auto* toggle = entry->GetComponent<engine::ui::Toggle>())
    toggle->onValueChanged.AddListener([toggle](bool isOn) {
      // Switching off without notifying keeps the reset from calling the toggle's listeners a
      // second time.
      if (isOn) toggle->SetIsOnWithoutNotify(false);
    });
  // Placing one entry shifts its siblings, so all are placed again once the new one is in the map.
  Refreshen();
  return entry;
}

void ActivityView::Refreshen() {
  for (const auto& [gameID, entry] : m_ALL)
    if (const SmallGameInfo* row = GameRow(gameID); row && entry) entry->transform().SetSiblingIndex(row->Idx);
}

void ActivityView::SetRedDot(int gameID) {
  // Only switches the dot on; in this class it is switched off just once, when the entry is made.
  if (const engine::Handle<engine::GameObject>* entry = m_ALL.Get(gameID))
    toolkit::SetChildActive(entry->get(), "RedDot", true);
}

void ActivityView::Show(bool active) {
  if (m_View && m_View->activeSelf() != active) m_View->SetActive(active);
}
