/*
 * Draws one mine's row from the mines table, the player's level and income, and the panel's buy
 * amount, and handles its purchases. updateItem is the one drawing path, and a successful level
 * purchase and a quality answer both end in it. The list can give a row another dataIndex, so each
 * entry point looks the mine up afresh, and work that outlives a call carries the mine's id and a
 * handle to the row. GetHotNumByNum supplies the amount both for the price shown and for the
 * purchase.
 */
#include "ui/BuildingItem.h"

#include <cmath>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/BuildingsView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// The miners: the first mine has no quality to buy.
constexpr int kMinersID = 1001;
// This value and the next stand for a rule in the panel's m_HotNum, not for a number of levels.
constexpr int kUpToMilestone = -1;
constexpr int kAllAffordable = 99999;

BuildingsConfig& Mines() { return *GameConfig::Instance->m_BuildingsConfig; }

}  // namespace

int BuildingItem::ItemCount() const { return static_cast<int>(Mines().GetBuildingInfos().size()); }

void BuildingItem::BindButtons() {
  ToolsManager::OnClickAddListener(m_ButtonTr.get(), [this] { ButtonBuyLevel(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(ItemIconButtonTr.get(), [this] { CallbackButtonItemIcon(); },
                                   AudioClipType::DefaultButton);
}

void BuildingItem::UnbindButtons() {
  ToolsManager::OnRemoveAllListeners(m_ButtonTr.get());
  ToolsManager::OnRemoveAllListeners(ItemIconButtonTr.get());
}

int BuildingItem::GetHotNumByNum(int id, int level) const {
  const BuildingsView* panel = UIControl::Instance ? UIControl::Instance->GetBuildingsView() : nullptr;
  const int hot = panel ? panel->m_HotNum : 1;
  // At level 7 with the next milestone at 10 this gives 3.
  if (hot == kUpToMilestone) return GameConfig::Instance->m_OthersConfig->GetLevelUpNode(level) - level;
  if (hot == kAllAffordable) return Mines().GetTargetLevel(id);
  return hot;
}

void BuildingItem::updateItem() {
  UserControl* user = UserControl::Instance;
  const BuildingInfo* mine = IsBound() ? Mines().GetBuildingInfosByIdx(dataIndex) : nullptr;
  const BuildingData* data = mine && user ? user->GetBuildingInfoDataByID(mine->ID) : nullptr;
  // The statistics may be missing while the mine's data exists; the row is still drawn, with
  // quality 0.
  const BuildingStatisticsData* statistics =
      data && user->SData ? user->SData->BuildingStatisticsDatas.Get(mine->ID) : nullptr;
  if (!data) return;
  const TextConfig& texts = toolkit::Texts();
  toolkit::SetSprite(ItemIconImage.get(), mine->Icon);
  toolkit::SetText(Name.get(), mine->GetName());

  const bool hasQuality = mine->ID != kMinersID;
  if (ItemIconQuality) ItemIconQuality->SetActive(hasQuality);
  if (auto* icon = ItemIconButtonTr ? ItemIconButtonTr->GetComponent<engine::ui::Button>() : nullptr)
    icon->SetEnabled(hasQuality);

  const int level = data->L;
  const int amount = GetHotNumByNum(mine->ID, level);
  const int milestone = GameConfig::Instance->m_OthersConfig->GetLevelUpNode(level);
  // Rounded down once here, so the price shown and the price tested against the gold are the same:
  // 14.9 becomes 14 for both.
  const double price = std::floor(GameConfig::Instance->GetBuildingsBuyCoin(mine->ID, level, amount));

  toolkit::SetText(TimeProduce.get(), texts.GetText(TextType::MeiMiao, ToolsManager::NumFormat(data->CO)));
  // The casts keep the fraction: level 5 of 10 fills half the bar, where whole-number division
  // would give 0.
  if (auto* bar = ItemIconBar ? ItemIconBar->GetComponent<engine::ui::Slider>() : nullptr)
    bar->SetValue(static_cast<float>(level) / static_cast<float>(milestone));
  toolkit::SetText(ItemIconBarText.get(), texts.GetText(TextType::WPText29, level, milestone));
  toolkit::SetText(ItemIconQualityText.get(), texts.GetText(TextType::LV, statistics ? statistics->Q : 0));
  toolkit::SetText(TextNum.get(), texts.GetText(TextType::Config205, amount));
  if (TextTimeProduce) {
    // The gain is the present income per level times the amount: 50 a second at level 10 is 5 for
    // each level, so 4 more levels show 20. At level 0 there is nothing to divide by, and the
    // label is hidden.
    TextTimeProduce->SetActive(level > 0);
    if (level > 0)
      toolkit::SetText(TextTimeProduce.get(),
                       texts.GetText(TextType::MeiMiao, ToolsManager::NumFormat(data->CO / level * amount)));
  }
  toolkit::SetText(TextBuyCoin.get(), ToolsManager::NumFormat(price));
  ToolsUI::SetButtonInteractable(m_ButtonTr.get(), toolkit::CanPay(price, user->GetCoins(CoinType::GoldenCoin)),
                                 "Green");
}

void BuildingItem::ButtonBuyLevel() {
  UserControl* user = UserControl::Instance;
  const BuildingInfo* mine = IsBound() ? Mines().GetBuildingInfosByIdx(dataIndex) : nullptr;
  const BuildingData* data = mine && user ? user->GetBuildingInfoDataByID(mine->ID) : nullptr;
  // The amount is worked out at the press from the current level and choice, not read back from
  // the label. A refused purchase redraws nothing.
  if (!data || !user->BuyBuildingLevel(mine->ID, GetHotNumByNum(mine->ID, data->L))) return;
  updateItem();
  // A mine's first level can lengthen the run of owned mines, so the list may need one more row.
  if (BuildingsView* panel = UIControl::Instance ? UIControl::Instance->GetBuildingsView() : nullptr)
    panel->CheckItemList2();
}

void BuildingItem::CallbackButtonItemIcon() {
  const BuildingInfo* mine = IsBound() ? Mines().GetBuildingInfosByIdx(dataIndex) : nullptr;
  TipsView* tips = UIControl::CurrentTipsView();
  if (!mine || !tips) return;
  // The question can outlast the row, so the answer reaches it through a handle that is tested
  // first.
  tips->ShowBuildingQuality(
      [self = engine::MakeHandle(this)](CallbackType type, double id) {
        if (self) self->ButtonBuyQuality(type, id);
      },
      mine->ID);
}

void BuildingItem::ButtonBuyQuality(CallbackType type, double id) {
  // The id comes with the answer, so the purchase does not depend on which mine the row shows by
  // then.
  UserControl* user = UserControl::Instance;
  // The quality arrives with the server's answer, which redraws the row again.
  if (type == CallbackType::Confirm && user)
    user->BuyQuality(static_cast<int>(id), [self = engine::MakeHandle(this)](bool) {
      if (self) self->updateItem();
    });
  updateItem();
}
