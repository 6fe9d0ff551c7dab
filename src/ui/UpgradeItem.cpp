/*
 * Draws one row of the buff shop and sells its buff. The row keeps just a position; Entry turns it
 * into the shop's list entry anew on each call. Drawing joins that entry (ID and price) with the
 * catalogue row and the player's record, both found by the ID. A tap runs from onClick through
 * ButtonBuyOne to ButtonBuy, which buys by ID and then takes the entry off the shop's list.
 */
#include "ui/UpgradeItem.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "platform/ui/Image.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/BuffsView.h"
#include "ui/UIControl.h"

namespace {

// The label's colour, written on a 0 to 255 scale; a channel it lacks is full.
engine::Color LabelColour(const HierarchyLabelInfo& label) {
  // A three-number colour 255, 0, 0 gives 1, 0, 0 and, for the absent fourth channel, an alpha of
  // 1.
  auto channel = [&label](std::size_t i) { return i < label.Color.size() ? label.Color[i] / 255 : 1.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

BuffsView* Shop() { return UIControl::Instance ? UIControl::Instance->GetBuffsView() : nullptr; }

}  // namespace

int UpgradeItem::ItemCount() const {
  const BuffsView* shop = Shop();
  return shop ? static_cast<int>(shop->GetContentDic().size()) : 0;
}

const ContentItem* UpgradeItem::Entry() const {
  const BuffsView* shop = Shop();
  return shop && IsBound() ? shop->GetContentItem(dataIndex) : nullptr;
}

// The listener captures a bare this, so UnbindButtons has to remove it before the row is
// destroyed.
void UpgradeItem::BindButtons() {
  ToolsManager::OnClickAddListener(m_ButtonTr.get(), [this] { onClick(); }, AudioClipType::DefaultButton);
}

void UpgradeItem::UnbindButtons() { ToolsManager::OnRemoveAllListeners(m_ButtonTr.get()); }

void UpgradeItem::updateItem() {
  const ContentItem* entry = Entry();
  UserControl* user = UserControl::Instance;
  const BuffsConfig& catalogue = *GameConfig::Instance->m_BuffsConfig;
  const BuffInfo* row = entry ? catalogue.GetBuffInfosByID(entry->ID) : nullptr;
  const BuffData* record = row && user ? user->GetBuffDatasByID(row->ID) : nullptr;
  // A missing entry, catalogue row or player state also leaves record null, so past this test
  // entry, row and user can be used unchecked. On return the row keeps what it last showed.
  if (!record || record->GetState() != InfoState::U) return;
  toolkit::SetText(Name.get(), row->GetName());
  toolkit::SetSprite(ItemIcon.get(), row->Icon);
  const HierarchyLabelInfo* label = catalogue.GetHierarchyLabelInfos(*row);
  if (Label2) Label2->SetActive(label != nullptr);
  if (label) {
    toolkit::SetText(Label2Text.get(), label->GetName());
    if (auto* image = Label2Image ? Label2Image->GetComponent<engine::ui::Image>() : nullptr)
      image->color = LabelColour(*label);
    toolkit::SetText(Label2Text2.get(), label->GetDesc(row->targetVal2));
  }
  toolkit::SetText(Desc.get(), row->GetDesc());
  toolkit::SetText(TextBuyCoin.get(), ToolsManager::NumFormat(entry->BuyCoin));
  // Affordability is judged at the time of drawing; a later change in coins shows at the next
  // updateItem.
  ToolsUI::SetButtonInteractable(m_ButtonTr.get(), toolkit::CanPay(entry->BuyCoin, user->GetCoins(CoinType::GoldenCoin)),
                                 "Green");
}

void UpgradeItem::onClick() {
  if (IsBound()) ButtonBuyOne();
}

// The event comes after ButtonBuy has removed the entry, so its listeners find the list already
// without the bought buff.
void UpgradeItem::ButtonBuyOne() {
  if (ButtonBuy()) TriggerGameEvent(TSEvent::BuffsStateBuy);
  toolkit::PlaySound(AudioClipType::Shoppurchase);
}

bool UpgradeItem::ButtonBuy() {
  const ContentItem* entry = Entry();
  BuffsView* shop = Shop();
  // A non-null entry implies a non-null shop, because Entry goes through the same lookup.
  if (!entry || !UserControl::Instance) return false;
  // The ID is copied before the purchase, which can change the list; entry is not read after that.
  const int buffID = entry->ID;
  if (!UserControl::Instance->BuyBuff(buffID, true)) return false;
  // The purchase may reprice and re-sort the list on its way (the price factor
  // changed), so the bought buff is looked up again rather than taken from the
  // position tapped.
  shop->DelContentItem(static_cast<int>(shop->GetContentDic().IndexOf(buffID)));
  return true;
}
