// What magic bottles buy and the sign-in claim: the store's heroes, monsters and
// gold, the candy bar, mine quality, chests and chest places. Nothing is bought
// before the server has taken the bottles: each purchase hands its own row, mine
// or chest kind to the reply, which delivers it only on "OK".
#include <array>
#include <cmath>
#include <string>

#include "config/GameConfig.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/ChestHandOver.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/MonstersView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

namespace {

constexpr float kDeliveryToastSeconds = 1;
constexpr float kCapToastSeconds = 2;

// A mine's quality cap: 10, and 10 more for each bought node of its list.
constexpr int kBaseQualityCap = 10;
constexpr int kQualityCapStep = 10;
// One mine and the nodes that can raise its cap; a mine with fewer than three fills up with 0,
// which GetBuildingQualityMax skips.
struct QualityNodes {
  int mine;
  std::array<int, 3> nodes;  // 0: no node
};
// Mine 1001 has no row, so its cap stays at the base of 10. Rows with three nodes reach 40, those
// with two reach 30.
constexpr QualityNodes kQualityNodes[] = {
    {1002, {7190, 7228, 7299}}, {1003, {7191, 7229, 7302}}, {1004, {7192, 7230, 7309}}, {1005, {7193, 7231, 7312}},
    {1006, {7194, 7232, 7334}}, {1007, {7195, 7233, 7346}}, {1008, {7196, 7234, 7350}}, {1009, {7197, 7235, 7352}},
    {1010, {7198, 7236, 7354}}, {1011, {7199, 7237, 7358}}, {1012, {7200, 7238, 7364}}, {1013, {7201, 7239, 7372}},
    {1014, {7202, 7240, 7376}}, {1015, {7203, 7241, 7379}}, {1016, {7204, 7242, 0}},    {1017, {7205, 7243, 0}},
    {1018, {7206, 7244, 0}},    {1019, {7207, 7245, 0}},    {1020, {7208, 7246, 0}},
};

// Chests and chest places: the kinds and what one chest of each costs.
constexpr int kCommonChest = 1;
constexpr int kRareChest = 2;
constexpr int kCommonChestPrice = 1;
constexpr int kRareChestPrice = 5;
// A chest place costs 10 bottles for every 12 common or 8 rare places held.
constexpr float kCommonPlacesPerStep = 12;
// One step per 8 rare places, written as a factor: 0.125 is 1/8 and exact in a float, so 8 places
// give exactly 1.
constexpr float kRarePlacesFactor = 0.125f;
constexpr int kPlacePriceStep = 10;

// GameConfig::Instance must be set before any call; the pointer is dereferenced without a check.
const GameConfig& Hub() { return *GameConfig::Instance; }

// A store monster or hero is the player's now: the toast with its name, and the event.
void AnnounceUnlock(TextType text, const std::string& name) {
  ShowToast(TextType::InformationTitle, toolkit::Texts().GetText(text, name), kDeliveryToastSeconds);
  TriggerGameEvent(TSEvent::CurrencyChange);
}

// Runs the delivery on the live player state once the server took the bottles.
template <class Deliver>
std::function<void(bool)> OnPaid(Deliver deliver) {
  // The reply can come after the player state is gone, so the callback holds no pointer to it and
  // looks up Instance when it runs. A false answer delivers nothing.
  return [deliver](bool answered) {
    if (answered && UserControl::Instance) deliver(*UserControl::Instance);
  };
}

}  // namespace

// Picks the delivery by the row's commodity type before anything is sent, so an unknown id or type
// costs no bottles.
bool UserControl::UseMagicBottle(int id) {
  m_StoreInfoID = id;
  const StoreInfo* row = Hub().m_CurrencyConfig->GetStoreInfosByID(id);
  if (!row) return false;
  // The three deliveries share one signature, so a member pointer carries the choice into the
  // reply.
  void (UserControl::*deliver)(int) = nullptr;
  switch (row->commodityType) {
    case CommodityType::Monster: deliver = &UserControl::CallbackCurrencyMonster; break;
    case CommodityType::Coin: deliver = &UserControl::CallbackCurrencyCoin; break;
    case CommodityType::Role: deliver = &UserControl::CallbackCurrencyRole; break;
    default: return false;
  }
  // The id travels inside the callback. m_StoreInfoID is overwritten by the next purchase, so a
  // reply that relied on it could deliver the wrong row.
  RequestCurrency(row->MagicBottle, OnPaid([deliver, id](UserControl& user) { (user.*deliver)(id); }));
  return false;
}

// Runs after payment and looks the row up again by its id. The store sells form 0 of the monster;
// a missing row or record ends the delivery without a change.
void UserControl::CallbackCurrencyMonster(int storeID) {
  const StoreInfo* row = Hub().m_CurrencyConfig->GetStoreInfosByID(storeID);
  MonsterStatisticsData* form = row ? GetMonsterStatisticsDataByID(row->Value, 0) : nullptr;
  if (!form) return;
  // U is the state that GetMonstersByRandom picks from, so the form can be drawn from here on.
  form->S = InfoState::U;
  const MonsterInfo* monster = Hub().m_MonstersConfig->GetMonsterInfosByID(row->Value);
  AnnounceUnlock(TextType::Config141, monster ? monster->GetName() : "");
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr) strip->Init();
  SavePlyaerData("CallbackCurrencyMonster");
}

void UserControl::CallbackCurrencyRole(int storeID) {
  const StoreInfo* row = Hub().m_CurrencyConfig->GetStoreInfosByID(storeID);
  RolesData* hero = row ? GetRoleDatasByID(row->Value) : nullptr;
  if (!hero) return;
  hero->State = InfoState::U;
  const RolesInfo* info = Hub().m_RolesConfig->GetRoleInfosByID(row->Value);
  AnnounceUnlock(TextType::Config145, info ? info->GetName() : "");
  // Must follow the state change, so that the recalculation is asked for with the hero already
  // owned.
  CalcBuildingsProduce(0);
  SavePlyaerData("CallbackCurrencyRole");
}

void UserControl::CallbackCurrencyCoin(int storeID) {
  const StoreInfo* row = Hub().m_CurrencyConfig->GetStoreInfosByID(storeID);
  if (!row) return;
  // The amount follows production at the time of the reply, not of the click. A production sum of
  // 200 and a Value of 3600 give 720,000 gold.
  const double gold = GetBuildingsProduceSum() * row->Value;
  // Source 99 belongs to no mine or monster and, unlike 119, raises no toast inside SBCoins, so
  // the toast below is the only one.
  SBCoins(99, CoinType::GoldenCoin, gold);
  ShowToast(TextType::InformationTitle, toolkit::Texts().GetText(TextType::Config142, ToolsManager::NumFormat(gold)),
            kDeliveryToastSeconds);
}

// The price is cut to a whole number of bottles. The caller's callback hears failures too, and on
// success it runs after the candy bar has been started.
bool UserControl::BuyCandyBar(double buyCoin, std::function<void(bool answered)> answered) {
  return RequestCurrency(static_cast<int>(buyCoin), [answered = std::move(answered)](bool paid) {
    if (paid && UserControl::Instance) UserControl::Instance->CallbackBuyCandyBar();
    if (answered) answered(paid);
  });
}

void UserControl::CallbackBuyCandyBar() {
  if (!SData) return;
  // Despite its name the field holds the moment the candy bar ends: now plus the full duration.
  // Buying again while one runs restarts the duration and does not add to it.
  SData->CandyBarStartTimer = GetTime() + Hub().CandyBarMaxTimer;
  // Production triples now and falls back when the candy bar ends.
  CalcBuildingsProduce(static_cast<float>(SData->CandyBarStartTimer - GetTime()));
  TriggerGameEvent(TSEvent::CandyBarChange);
}

// Example: mine 1002 with nodes 7190 and 7228 bought but not 7299 has a cap of 10 + 10 + 10 = 30.
int UserControl::GetBuildingQualityMax(int id) const {
  int cap = kBaseQualityCap;
  for (const QualityNodes& row : kQualityNodes)
    if (row.mine == id)
      for (int node : row.nodes)
        if (node != 0 && CheckInheritBuy(node)) cap += kQualityCapStep;
  return cap;
}

// Returns true once the request is handed over, which does not yet mean the quality has risen;
// CallbackBuyQuality does that after payment.
bool UserControl::BuyQuality(int id) {
  const BuildingStatisticsData* record = SData ? SData->BuildingStatisticsDatas.Get(id) : nullptr;
  if (!record) return false;
  // A record at the cap is refused before any bottles are asked for: with a cap of 10, quality 9
  // can still be raised and 10 cannot.
  if (record->Q >= GetBuildingQualityMax(id)) {
    ShowToast(TextType::Config84, TextType::Config85, kCapToastSeconds);
    return false;
  }
  m_BuyQualityID = id;
  // The price is the quality being bought, negative because it is spent: going from 4 to 5 costs 5
  // bottles.
  RequestCurrency(-(record->Q + 1), OnPaid([id](UserControl& user) { user.CallbackBuyQuality(id); }));
  return true;
}

void UserControl::CallbackBuyQuality(int mineID) {
  BuildingStatisticsData* record = SData ? SData->BuildingStatisticsDatas.Get(mineID) : nullptr;
  if (!record) return;
  // Raised first, because the task update and the toast below both report the new quality, not the
  // step.
  record->Q += 1;
  smallgames::UpdateTaskDatas(TaskType::BuildingQu, mineID, record->Q);
  CalcBuildingsProduce(0);
  const BuildingInfo* mine = Hub().m_BuildingsConfig->GetBuildingInfosByID(mineID);
  ShowToast(TextType::Config83,
            toolkit::Texts().GetText(TextType::Config87, mine ? mine->GetName() : "", record->Q),
            kDeliveryToastSeconds);
}

// Only full steps count. 30 common places give 2.5 steps, cut to 2, so 20 bottles; 20 rare places
// also give 2.5 and cost 20. Fewer than 12 common or 8 rare places give a price of 0, as does a
// save that is not loaded.
int UserControl::GetChestNumMagicBottle(int id) const {
  if (!SData) return 0;
  const float steps = id == kCommonChest ? static_cast<float>(SData->ChestMaxNum1) / kCommonPlacesPerStep
                                         : static_cast<float>(SData->ChestMaxNum2) * kRarePlacesFactor;
  return static_cast<int>(std::floor(steps)) * kPlacePriceStep;
}

bool UserControl::BuyChestNum(int id) {
  // Any id other than the rare one buys a common chest. Price and delivery both use this kind, so
  // they cannot differ.
  const int kind = id == kRareChest ? kRareChest : kCommonChest;
  RequestCurrency(-(kind == kRareChest ? kRareChestPrice : kCommonChestPrice),
                  OnPaid([kind](UserControl& user) { user.CallbackBuyChestNum(kind); }));
  return true;
}

void UserControl::CallbackBuyChestNum(int kind) { smallgames::AddChest(kind, 1); }

// The price is taken from the places held now and compared with the local balance, so a purchase
// the player cannot afford ends in a toast and no request.
bool UserControl::BuyChestMaxNum(int id) {
  const int price = GetChestNumMagicBottle(id);
  if (UData.MagicBottle < price) {
    ShowToast(TextType::InformationTitle, TextType::Config149, kDeliveryToastSeconds);
    return false;
  }
  // Here any id other than the common one means rare, the same split GetChestNumMagicBottle used
  // for the price. BuyChestNum defaults the other way.
  const int kind = id == kCommonChest ? kCommonChest : kRareChest;
  RequestCurrency(-price, OnPaid([kind](UserControl& user) { user.CallbackBuyChestMaxNum(kind); }));
  return true;
}

void UserControl::CallbackBuyChestMaxNum(int kind) {
  if (SData) SData->SetChestMaxNum(kind);
}

// The value goes out as the signed text and also comes back with the reply as the claimed amount.
// The caller's callback runs on failure too, with false.
void UserControl::PhilanthropistReceive(int value, std::function<void(bool answered)> answered) {
  SendSignedRequest(
      RequestTemplates::FromSettings().DelUserUrl, std::to_string(value),
      [answered = std::move(answered)](bool ret, const std::string& str, int claimed) {
        // Goes through Instance because the player state may have gone while the request was under
        // way; that counts as a failed claim.
        const bool ok = Instance && Instance->CallPhilanthropistReceive(ret, str, claimed);
        if (answered) answered(ok);
      },
      value);
}

bool UserControl::CallPhilanthropistReceive(bool ret, const std::string& str, int value) {
  // Must be read before SetRetInfo, which is handed UData to update. With 40 bottles before and 55
  // after, the counter is told 15, whatever value was claimed.
  const int before = UData.MagicBottle;
  if (!net::SetRetInfo(ret, str, m_Timestamp, UData)) return false;
  // The counter shows what the server's balance changed by.
  if (value != 0) smallgames::ChangeMagicBottle(UData.MagicBottle - before);
  TriggerGameEvent(TSEvent::ReceiveChange);
  return true;
}
