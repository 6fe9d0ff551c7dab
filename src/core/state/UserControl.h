#pragma once
// The player state: the save record, the server's user record, the server
// clock, the effect values, the feature-button registry, the hero controllers,
// the tap debounce and the game-second tick. It is created in "StartGame",
// survives every later scene load and is reached through UserControl::Instance.
//
// The tick turns frame time into whole game seconds, at most one per frame.
// Every game second it keeps the server clock fresh and counts the tap debounce
// down; only in StartGame does it also run the economy second and the autosave.

#include <memory>
#include <string>

#include "buffs/BuffShopList.h"
#include "config/DataValue.h"
#include "config/EffectType.h"
#include "config/FunType.h"
#include "core/ads/ADManager.h"
#include "core/net/Timestamp.h"
#include "core/state/FunInfo.h"
#include "core/state/GameState.h"
#include "core/state/SavedData.h"
#include "core/state/SettingType.h"
#include "core/state/UserInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/AppPause.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/feedback/GameEventBus.h"
#include "toolkit/ClickDelayManager.h"

class RoleControl;
class SmallGameManager;

class UserControl : public engine::GameEventListener, public engine::IApplicationPauseHandler {
 public:
  // The live player state; null before the start-up scene creates it.
  static UserControl* Instance;

  // Publishes the object, keeps it through scene loads, sets the first
  // server-time refresh and autosave seconds and asks for the server time.
  void Awake() override;
  void OnDestroy() override;
  // The game-second tick.
  void Update() override;
  // "BuffsStateBuy" restarts the production recalculation; other events are ignored.
  void OnGameEvent(const engine::GameEvent& event) override;

  // Whether a save is loaded and its state is StartGame.
  bool IsStartGame() const;
  // Stores the state in the save, then carries out what the state asks for:
  // the hero walks or stops, the save is uploaded, "Main" restarts, the account
  // is erased, or an arcade scene is loaded. Ignored while no save is loaded.
  void SetGameState(GameState state);

  // The save's settings map, or null while no save is loaded.
  engine::OrderedMap<SettingType, int>* GetSettings();
  // The stored value, or -1 when no save is loaded or the setting has no entry.
  int GetSettingsByType(SettingType type) const;
  // Stores the value, adding the entry when missing; ignored while no save is loaded.
  void SetSettingsByType(SettingType type, int value);

  // Registers the feature button of the kind; a second call updates the entry
  // in place. The bars register their buttons when they are created.
  void InitFunDic(FunType type, engine::GameObject* go, bool active);
  // The entry, or null when the kind was never registered.
  FunInfo* GetFunDic(FunType type);

  // The result of one arcade game: added to the game's points and total, and
  // the game's best raised to it when it is higher. Nothing is saved or raised.
  void SetTessmoveScore(int value);
  void SetTwinBallsScore(int value);
  void SetFifteenPuzlzeScore(int value);
  void SetSmashOutScore(int value);

  // The player's id at the game server: the store sign-in's open id with every
  // "/" replaced by "1". There is no sign-in before the login scene exists.
  std::string GetGUID() const;
  // The server id of a store open id.
  static std::string ServerPlayerId(std::string openId);
  // Always the empty text.
  static std::string GetUserName() { return {}; }

  // The hero controller of the dungeon (0: the hero of the current field); it
  // reads as null when none is registered or it was destroyed.
  engine::Handle<RoleControl> GetRoleControl(int dungeonID) const;
  // A hero controller registers itself when it is created; for dungeon 0 the
  // previous entry is removed first, so the newest field's hero is the one.
  void AddRoleControl(int dungeonID, engine::Handle<RoleControl> roleControl);
  void ClearRoleControl();

  // The server clock: the current server time in whole seconds.
  int GetTime() const { return m_Timestamp.GetTime(); }
  // Asks the game server for its time; the reply refreshes m_Timestamp.
  void GetTimestamp();

  // Uploads the whole save, stamped with the server time and the next upload
  // number; message names the occasion only. Nothing while no save is loaded
  // or while the account is being erased.
  void SavePlyaerData(const std::string& message);
  // Posts the compact save text; with flag false the app quits once it arrived.
  void SetPlayerData(const std::string& data, bool flag);

  // The economy's steps that the tick and the event listener start.
  void SettlementBuildingsCoin();
  void SettlementMatchOutput();
  void CalcBuildingsProduce(float timerout);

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

  // Frame time gathered towards the next game second.
  float m_SecondTimer = 0;
  // The game seconds at which the next server-time request and autosave fall due.
  float m_UpdataTimer = 0;
  float m_SavedTimer = 0;
  // The effect values by kind: empty until the start-up road adds the slots.
  engine::OrderedMap<EffectType, DataValue> EffectDataValue;
  // The mine and store row whose magic-bottle purchase waits for the server.
  int m_BuyQualityID = 0;
  int m_StoreInfoID = 0;
  Timestamp m_Timestamp;
  UserInfo UData;
  // Null until a save is loaded.
  std::unique_ptr<SavedData> SData;
  // Game seconds counted since the object was created; never saved.
  int m_CurrentTimer = 0;
  // Whether the challenge is on.
  bool m_IsStartMatch = false;
  engine::OrderedMap<FunType, FunInfo> m_FunDic;
  // Owner of the run's small games; the start-up road creates it. Shared
  // ownership lets the player state hold it before its type is known here.
  std::shared_ptr<SmallGameManager> m_SmallGameManager;
  // Hero controllers by dungeon id.
  engine::OrderedMap<int, engine::Handle<RoleControl>> m_RoleControl;
  // The tap debounce of the whole run; the game-second tick counts it down.
  ClickDelayManager m_ClickDelayManager;
  // The rewarded-ad bridge, created with the player state.
  ADManager m_ADManager;
  // The buffs for sale in the buff shop; grows as buffs are unlocked.
  BuffShopList m_BuffShopList;

 private:
  // The economy second of StartGame: played time, income, the timed small games
  // and one of the two unlock passes.
  void UpdateActivity();
};
