/*
 * Keeps the stock of the buff shop in m_ContentDic and tells scrollView only how many rows there
 * are. Start fills the stock from the player's buff records, AddBuffs grows it, DelContentItem and
 * ButtonBuyAll shrink it. A row's position is a position in the price-sorted map, so an insertion
 * or a price change must be followed by SetSiblingIndex, and a change of size by CountList. The
 * event subscription that brings price changes runs from OnEnable to OnDisable.
 */
#include "ui/BuffsView.h"

#include <cmath>
#include <utility>

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "toolkit/ToolsUI.h"
#include "ui/ButtonBarView.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

namespace {

// Node 7038 brings the buy-all button.
constexpr int kBuyAllNode = 7038;
// The buffs whose purchase pays gold at once; buy-all leaves them to single taps.
constexpr int kNotBoughtByBuyAll[] = {6225, 6226, 6251, 6252, 6518};

const BuffsConfig& Catalogue() { return *GameConfig::Instance->m_BuffsConfig; }

// A missing player state or a missing record counts as not for sale.
bool IsForSale(int buffID) {
  const BuffData* record = UserControl::Instance ? UserControl::Instance->GetBuffDatasByID(buffID) : nullptr;
  return record && record->GetState() == InfoState::U;
}

bool LeftToSingleTaps(int buffID) {
  for (int id : kNotBoughtByBuyAll)
    if (id == buffID) return true;
  return false;
}

// The red dot of the buffs tab, drawn by the tab bar.
void ShowBuffsTabRedDot(bool flag) {
  if (ButtonBarView* tabs = UIControl::Instance ? UIControl::Instance->GetButtonBarView() : nullptr)
    tabs->ShowRedDot(FunType::ButtonBarView_BuffsView, flag);
}

}  // namespace

void BuffsView::Awake() { m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View")); }

void BuffsView::OnEnable() {
  m_Events.Start([this](const engine::GameEvent& event) { OnGameEvent(event); });
}

void BuffsView::OnDisable() { m_Events.Stop(); }

void BuffsView::Start() {
  if (!m_View) return;
  // Hidden here, so the first Show(true) finds a change of state and does its counting.
  m_View->SetActive(false);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_View.get(), "Button"), [this] { ButtonShow(); },
                                   AudioClipType::Shoppurchase);
  toolkit::SetChildText(m_View.get(), "Title/Text", toolkit::GetText(TextType::ButtonBuffs));
  if (auto* records = UserControl::Instance ? UserControl::Instance->GetBuffDatas() : nullptr)
    for (const auto& [id, record] : *records) {
      const BuffInfo* row = Catalogue().GetBuffInfosByID(id);
      // Special buffs are passed over here. AddBuffs itself tests only the state, so its callers
      // decide about them.
      if (record.GetState() != InfoState::U || !row || row->Type == BuffType::Special) continue;
      AddBuffs(id);
      ShowBuffsTabRedDot(true);
    }
  engine::GameObject* list = toolkit::ChildAt(m_View.get(), "Vertical Scroll View");
  scrollView = engine::MakeHandle(list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr);
  // The AddBuffs calls above do not set the row count, so it is set once scrollView is known.
  CountList();
  engine::GameObject* buyAll = toolkit::ChildAt(m_View.get(), "ButtonBuy");
  if (buyAll) buyAll->SetActive(false);
  if (buyAll && UserControl::Instance && UserControl::Instance->CheckInheritBuy(kBuyAllNode)) {
    buyAll->SetActive(true);
    ToolsManager::OnClickAddListener(buyAll, TextType::Text4, [this] { ButtonBuyAll(); }, AudioClipType::Shoppurchase);
  }
  ToolsUI::SetPost(&gameObject());
}

void BuffsView::Show(bool active) {
  // Asking for the current state does nothing. A real change, closing included, recounts the list
  // and clears the red dot.
  if (!m_View || m_View->activeSelf() == active) return;
  m_View->SetActive(active);
  CountList();
  SetNum();
  ShowBuffsTabRedDot(false);
}

void BuffsView::AddBuffs(int buffID) {
  if (m_ContentDic.contains(buffID) || !IsForSale(buffID)) return;
  m_ContentDic.Add(buffID, ContentItem{buffID, std::floor(Catalogue().GetBuyCoin(buffID)), true});
  SetSiblingIndex();
  SetNum();
}

void BuffsView::SetNum() {
  UserControl* user = UserControl::Instance;
  const auto* records = user ? user->GetBuffDatas() : nullptr;
  if (!m_View || !records) return;
  toolkit::SetChildText(m_View.get(), "Num",
                        toolkit::Texts().GetText(TextType::Config75, user->GetBuffDatasCount(),
                                                 static_cast<int>(records->size())));
}

void BuffsView::ButtonBuyAll() {
  if (!UserControl::Instance) return;
  // The ids are copied first because the loop below erases from m_ContentDic, which must not
  // happen while the map is being walked.
  std::vector<int> ids;
  for (const auto& [id, entry] : m_ContentDic)
    if (!LeftToSingleTaps(id)) ids.push_back(id);
  for (int id : ids) {
    // The first refused purchase ends the run: with three ids and a refusal at the second, one
    // entry is erased and two stay listed.
    if (!UserControl::Instance->BuyBuff(id, true)) break;
    m_ContentDic.erase(id);
  }
  if (!ids.empty()) TriggerGameEvent(TSEvent::BuffsStateBuy);
  CountList();
  // The counter follows the run as it follows a single purchase.
  SetNum();
}

const ContentItem* BuffsView::GetContentItem(int idx) const {
  const auto* entry = idx >= 0 ? m_ContentDic.AtIndex(idx) : nullptr;
  return entry ? &entry->second : nullptr;
}

void BuffsView::DelContentItem(int idx) {
  const ContentItem* entry = GetContentItem(idx);
  if (!entry) return;
  // entry points into the map, so it must not be read after the erase.
  m_ContentDic.erase(entry->ID);
  SetSiblingIndex();
  CountList();
  SetNum();
}

void BuffsView::SetSiblingIndex() {
  // The scratch map is emptied before the sort and again after the move: a moved-from map has no
  // promised content, and leftovers could enter the next sort.
  m_ContentDicTmp.clear();
  ToolsManager::DictonarySort(m_ContentDic, m_ContentDicTmp);
  m_ContentDic = std::move(m_ContentDicTmp);
  m_ContentDicTmp.clear();
}

void BuffsView::ButtonShow() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::ShowBuffsView, true);
}

void BuffsView::OnGameEvent(const engine::GameEvent& event) {
  if (event.EventName != engine::EnumToName(TSEvent::buffTotalPriceChange)) return;
  // The same buffs stay listed and only their prices move, so a new order is needed but no
  // recount.
  for (auto& [id, entry] : m_ContentDic) entry.BuyCoin = Catalogue().GetBuyCoin(id);
  SetSiblingIndex();
}

void BuffsView::CountList() {
  if (scrollView) scrollView->SetItemCount(static_cast<int>(m_ContentDic.size()));
}
