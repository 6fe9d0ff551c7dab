#pragma once
// The player state: the save record, the server's user record and the settings
// accessors that every other part reads through UserControl::Instance.

#include <memory>

#include "buffs/BuffShopList.h"
#include "config/DataValue.h"
#include "config/EffectType.h"
#include "core/ads/ADManager.h"
#include "core/state/SavedData.h"
#include "core/state/SettingType.h"
#include "core/state/UserInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/AppPause.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "toolkit/ClickDelayManager.h"

class UserControl : public engine::Component, public engine::IApplicationPauseHandler {
 public:
  // The live player state; null before the start-up scene creates it.
  static UserControl* Instance;

  void Awake() override;
  void OnDestroy() override;

  // The save's settings map, or null while no save is loaded.
  engine::OrderedMap<SettingType, int>* GetSettings();
  // The stored value, or -1 when no save is loaded or the setting has no entry.
  int GetSettingsByType(SettingType type) const;
  // Stores the value, adding the entry when missing; ignored while no save is loaded.
  void SetSettingsByType(SettingType type, int value);

  // Adds the 41 effect slots, kinds 0 to 40 in order, each at 0 (start-up road).
  void InitEffectDataValue();
  // The kind's value, or the lowest double when it has no slot yet.
  double GetEffectDataValue(EffectType type) const;
  // Add to, multiply or replace the kind's value; nothing when it has no slot.
  // id is the buff or inherit node the effect comes from, for the record only.
  // Multiplying BuffTotalPricePro raises "buffTotalPriceChange" (shop prices follow).
  void AddEffectDataValue(EffectType type, int id, double data);
  void MultEffectDataValue(EffectType type, int id, double data);
  void SetEffectDataValue(EffectType type, int id, double data);

  // The hero records by hero id, in table order; null while no save is loaded.
  engine::OrderedMap<int, RolesData>* GetRoleDatas();
  // The hero's record, or null.
  RolesData* GetRoleDatasByID(int id);
  // Whether the hero is owned (U or Use); false without a record.
  bool CheckRoleState(int id);
  // An owned hero among the open positions, each equally likely; 101 when there is none.
  int GetRoleDatasByRandom();

  // Gold balances. The lowest double when no save is loaded or it has no entry.
  double GetCoins(CoinType type) const;
  // All mines' output per second; 0 while no save is loaded.
  double GetBuildingsProduceSum() const;

  // Mine records. Lookups answer null for a mine without a record; sums and the
  // lowest level read 0 while no save is loaded.
  BuildingData* GetBuildingInfoDataByID(int buildingID);
  const BuildingData* GetBuildingInfoDataByID(int buildingID) const;
  int GetBuildingLevelSum() const;
  // The lowest level over all mine records; 100000 when there are none. The
  // argument is not used.
  int GetBuildingsMinLevel(int buildingID) const;
  // Gold earned in this run by mine selectID (0 without a record), or with 0 the
  // sum over mines 1001 to 1020.
  double GetGoldenCoinBuildingsRound(int selectID) const;
  // The same over monster species; with 0 the sum over species 2001 to 2005.
  double GetGoldenCoinMonstersRound(int selectID) const;
  MonsterData* GetMonsterDataByID(int monsterID);
  const MonsterData* GetMonsterDataByID(int monsterID) const;

  // Buff records by buff id; the lookup answers null for a buff without a record.
  BuffData* GetBuffDatasByID(int id);
  const BuffData* GetBuffDatasByID(int id) const;
  // Buffs in state B.
  int GetBuffDatasCount() const;

  // Achievement records; live, so writing S and T changes the save.
  AchievementData* GetAchievementDatasByID(UnlockType type, int id);
  const AchievementData* GetAchievementDatasByID(UnlockType type, int id) const;
  // Records in any state but N (reached or claimed), over all kinds.
  int GetAchievementDatasCount() const;

  // The node records by node id, in table order; null while no save is loaded.
  engine::OrderedMap<int, InheritData>* GetInheritDatas();
  InheritData* GetInheritDatasByID(int id);
  // Whether the node has a record in state B; every feature behind a node asks this.
  bool CheckInheritBuy(int inheritID) const;
  // Nodes in state B.
  int GetInheritDatasUlockCount() const;

  // Rewarded ads (UserControlAds.cpp). The ad SDK's listener reports a closed
  // (true) or failed (false) video; the pending request hears it one second later.
  void SDKCallbackAD(bool flag);
  // Waits timer scaled seconds, then hands the outcome to m_ADManager.
  engine::Routine TimeOut(float timer, bool flag);
  // A resumed app loads a fresh video.
  void OnApplicationPause(bool paused) override;

  // Null until a save is loaded.
  std::unique_ptr<SavedData> SData;
  UserInfo UData;
  // The effect values by kind: empty until the start-up road adds the slots.
  engine::OrderedMap<EffectType, DataValue> EffectDataValue;
  // The buffs for sale in the buff shop; grows as buffs are unlocked.
  BuffShopList m_BuffShopList;
  // The tap debounce of the whole run; the game-second tick counts it down.
  ClickDelayManager m_ClickDelayManager;
  // The rewarded-ad bridge, created with the player state.
  ADManager m_ADManager;
};
