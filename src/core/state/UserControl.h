#pragma once
// The player state: the save record, the server's user record, the server
// clock, the effect values, the feature-button registry, the hero controllers,
// the tap debounce and the game-second tick. It is created in "StartGame",
// survives every later scene load and is reached through UserControl::Instance.
//
// The tick turns frame time into whole game seconds, at most one per frame.
// Every game second it keeps the server clock fresh and counts the tap debounce
// down; only in StartGame does it also run the economy second and the autosave.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/BattleInfo.h"
#include "config/DataValue.h"
#include "config/EffectType.h"
#include "config/FunType.h"
#include "config/MedalAttType.h"
#include "config/TalentType.h"
#include "core/ads/ADManager.h"
#include "core/net/ServerRequests.h"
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
#include "toolkit/CallbackFun.h"
#include "toolkit/ClickDelayManager.h"

class RoleControl;
class SmallGameManager;
struct RetInfo;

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
  // The scene an arcade state loads; null for the other states.
  static const char* ArcadeScene(GameState state);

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

  // Switches the "Main" field into the challenge (true) or back: the hero hides
  // and stops, the UI root swaps its panels, the conveyor clears the field, the
  // background changes and the tab bar swaps its read-out. A repeat changes nothing.
  void StartMatch(bool flag);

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
  // The server second from which the time away counts: the save's last stamp or,
  // when later, the server second of the tick's last paid economy second in this
  // run. So a load of "Main" after a trip to Town or the Dungeons, where the tick
  // went on paying, settles only the seconds that no tick paid.
  int GetPaidUpTime() const;
  // Asks the game server for its time; the reply refreshes m_Timestamp.
  void GetTimestamp();

  // The save uploads (UserControlUploads.cpp). Every upload sends the whole save,
  // stamped with the server time and the next upload number, and reads the reply:
  // "OK" stores it; "time_invalid" (a clock out of step) refreshes the server time
  // and sends it once more; "data_order_old" (the server holds a newer copy, from
  // another device) shows the notice and no upload of this save is sent any more;
  // any other answer leaves the save unsent, for the next upload to send.
  //
  // message names the occasion only. Nothing while no save is loaded, while the
  // account is being erased or once the server holds a newer copy.
  void SavePlyaerData(const std::string& message);
  // The exit button's upload, also while the account is being erased: the app
  // quits once the server answered "OK". When it did not, the player is asked to
  // retry or quit anyway (UI root) or the app quits with the error logged (no UI
  // root). Nothing while no save is loaded.
  void SavePlyaerData2();
  // Posts the compact save text; with flag false the app quits once it is stored.
  void SetPlayerData(const std::string& data, bool flag);
  // Quitting, logging out and a new language: the upload of SavePlyaerData2 (none
  // while the account is being erased or the server holds a newer copy: the app
  // then quits at once), so the last progress is not lost on the way out.
  void QuitAfterUpload(const std::string& message);
  // Whether a save upload is in flight.
  bool IsUploading() const;
  // Why the last quit's upload was not stored (the transport's error or the
  // server's refusal); empty while no quit failed.
  const std::string& QuitProblem() const { return m_QuitProblem; }

  // The start-up road of "StartGame" (UserControlStartUp.cpp). It waits for the
  // creation's time request, so that no signed request carries the seconds since
  // start-up as its time; without server time it stops on the scene's letter.
  // Then it sends the save download and starts the ad SDK.
  engine::Routine StartUpRoad();
  // The signed save download, answered by CallGetPlayerData.
  void GetPlayerData();
  // The server's copy, the legacy stored copy or a new game becomes the save; a
  // failed, refused or unreadable download stops on the letter instead, so a
  // refusal never leads to a new game that would replace the server's copy.
  void CallGetPlayerData(bool ret, const std::string& str, int value);
  // A save document that a successful download's server copy, legacy copy or new
  // game is replaced by (the play command's --save), once; empty: none. It takes
  // the server copy's upload order when its own is lower, so its progress is stored.
  static std::string SaveInPlaceOfDownload;
  // The save text of a download reply: the reply's data when the request came
  // back and the reply is "OK", otherwise the empty text.
  static std::string GetRetPlayerData(bool ret, const std::string& str);
  // The user record that ends start-up: the effect slots, the small games and the
  // full recalculation, then "Main", or "NoviceGuide" while the save holds no
  // novice task. A failed or refused request stops on the letter.
  void CallGetInfo(bool ret, const std::string& str, int value);

  // Gold (UserControlCoins.cpp). Income of GoldenCoin from a source: a mine
  // 1001-1020 or a monster 2001-2005 (their lifetime gold grows), 119 an instant
  // grant announced with the gold toast, 99 any other. Other kinds and amounts
  // that are not positive change nothing; an amount that is not finite is refused
  // with an error. Balances and sums saturate at toolkit::kMaxBalance.
  void SBCoins(int id, CoinType type, double val);
  // Spends GoldenCoin; false, with nothing changed, for another kind, an amount
  // that is not positive or not finite (with an error) or a balance below it.
  bool ReduceCoins(CoinType type, double val);
  // The magic coins all gold ever earned is worth: the cube root of history /
  // 10^12, whose floor is the whole coins exactly (an exact cube is its root),
  // and its fraction (the way to the next coin).
  double GetSumMagicCoin() const;
  // What lifetime gold is worth in magic coins, the rule of GetSumMagicCoin.
  static double MagicCoinsWorth(double lifetimeGold);
  // The lifetime gold that a whole number of magic coins takes.
  static double GoldOfMagicCoins(double coins);
  double GetSumMagicCoinExp() const;
  // The per-second pay of the tick: the experience per second, every mine's
  // output and the medals' flat gold; then the challenge's potions and ham.
  void SettlementBuildingsCoin();
  void SettlementMatchOutput();
  // The challenge output's factor: 2.25 while both its boost timers run, 1.5 while
  // one does, else 1.
  double GetMatchOutputPro() const;
  // How many of the challenge output's two boost timers run.
  int RunningMatchBoosts() const;

  // Production (UserControlProduction.cpp). Starts a recalculation now and, for
  // a timerout other than 0, another one timerout seconds later (a timed boost
  // passes the seconds until it ends).
  void CalcBuildingsProduce(float timerout);
  // One recalculation: the shared factors once, then one mine per step of
  // timerout seconds, each mine's CO as it is reached, and the total at the end.
  // Runs may overlap; the last to finish writes the total.
  engine::Routine Calcbuildings(float timerout);
  engine::Routine TimeroutCalcBuildingsProduce(float timerout);

  // Adds the 41 effect slots, kinds 0 to 40 in order, each at 0 (start-up road).
  void InitEffectDataValue();
  // Creates the run's small games into m_SmallGameManager (start-up road, when the
  // server's user record arrives, after the effect slots and before the first full
  // recalculation). Their constructors read the save, so it must be loaded.
  void CreateSmallGameManager();
  // The full recalculation of the effect values from the save: every slot reset,
  // the offline defaults, the mine and monster rows' factors reset, the bought
  // inherit nodes, mine 1001's start level, the first monster's forms, the tier
  // factors reset, then the bought buffs in catalogue order.
  void Calc();
  // A diagnostic hook: looks the slot up and reports nothing.
  void DebugEffectDataValue(EffectType type) const;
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
  // A locked hero becomes U (true); false without a record or when not locked.
  bool SetRolesUnlocked(int id);
  // The hero becomes the one in use; every other owned hero becomes U.
  bool SetRolesUse(int id);
  // The first hero in use, in the save's order; a save without one puts its
  // first hero in use. 101 while there are no hero records.
  int GetRoleUse();
  // The talent values of the owned heroes whose talent is of the kind, summed in
  // table order.
  double GetRoleAttByType(TalentType type);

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
  // The mine records by id; null while no save is loaded.
  engine::OrderedMap<int, BuildingData>* GetBuildingDatas();
  // The mine's output per second; 0 without a record.
  double GetBuildingsProduce(int id) const;
  // The level of mine 1001, the miners; 0 without a record.
  int GetBuildingLevelMiner() const;
  // How many of the candle buffs 4501 to 4514 are bought.
  int GetBuildingsByCandle() const;

  // Buff records by buff id; the lookup answers null for a buff without a record.
  BuffData* GetBuffDatasByID(int id);
  const BuffData* GetBuffDatasByID(int id) const;
  // Buffs in state B.
  int GetBuffDatasCount() const;
  // The buff records in catalogue order; null while no save is loaded.
  engine::OrderedMap<int, BuffData>* GetBuffDatas();
  // Whether the buff has a record in state B, or in state N.
  bool CheckBuffBuy(int buffID) const;
  bool CheckBuffNotUnlocked(int buffID) const;

  // Achievement records; live, so writing S and T changes the save. The records
  // of one kind by id, or null.
  engine::OrderedMap<int, AchievementData>* GetAchievementDatasByType(UnlockType type);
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

  // Magic bottles (UserControlCurrency.cpp). The balance is the game server's,
  // held here as UData.MagicBottle and replaced only by its replies.
  //
  // Asks the server to change the balance by magicBottle (negative: a spend); fun
  // hears (transport success, reply text, magicBottle). False, with nothing sent,
  // for a change of 0 and for a spend beyond the balance (with the refusal toast).
  bool DelCurrency(CallbackFun5 fun, int magicBottle);
  // The common start of every bottle reply: null for a failed transport or a reply
  // that does not read or is not "OK" (a reply that reads still sets the server
  // clock); on "OK" the reply's user record replaces UData, a gain with flag set
  // shows its toast, and the answer is UData.
  const UserInfo* GetCurrency(bool ret, const std::string& str, bool flag);
  // The reply of a bottle change: GetCurrency with its toast, then, for an "OK"
  // reply, the requested change on the counter; whether it was "OK".
  bool CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle);
  // The common course of a change: DelCurrency, then on the reply GetCurrency with
  // its toast and, when it was "OK", the change on the top bar's counter before
  // answered(true). A failed transport or a refusal answers false. False, with
  // answered never called, when nothing was sent.
  bool RequestCurrency(int magicBottle, std::function<void(bool answered)> answered);

  // Spending and claiming bottles (UserControlBottles.cpp). Every purchase carries
  // its own store row, mine or chest kind to its reply, so purchases in flight
  // together each deliver what was paid for.
  //
  // Buys store row id (a hero, a monster or production seconds as gold); always false.
  bool UseMagicBottle(int id);
  // What a store row delivers once its price was taken.
  void CallbackCurrencyMonster(int storeID);
  void CallbackCurrencyRole(int storeID);
  void CallbackCurrencyCoin(int storeID);
  // The candy bar for buyCoin bottles (negative): it triples output for an hour of
  // server time. False when nothing was sent (too few bottles); else answered
  // hears whether the purchase was made, once the server's answer arrives.
  bool BuyCandyBar(double buyCoin, std::function<void(bool answered)> answered = nullptr);
  void CallbackBuyCandyBar();
  // The cap of mine id's quality: 10, and 10 more for each bought node of its list.
  int GetBuildingQualityMax(int id) const;
  // One quality step of mine id for Q + 1 bottles; false (with the cap toast)
  // once the quality is at its cap. answered, when given, hears the server's
  // answer after the step was delivered (true) or refused (false).
  bool BuyQuality(int id, std::function<void(bool answered)> answered = {});
  void CallbackBuyQuality(int mineID);
  // The price of one more place of chest kind id (1, or any other id for kind 2).
  int GetChestNumMagicBottle(int id) const;
  // One chest of kind 2 for 5 bottles, or of kind 1 for 1 bottle; always true.
  bool BuyChestNum(int id);
  void CallbackBuyChestNum(int kind);
  // One more place of chest kind id; false (with a toast) when the bottles are short.
  bool BuyChestMaxNum(int id);
  void CallbackBuyChestMaxNum(int kind);
  // Claims the day's sign-in reward at the server with value bottles; the reply
  // brings the sign-in counters. answered hears whether the claim was "OK".
  void PhilanthropistReceive(int value, std::function<void(bool answered)> answered = {});
  // The claim's reply: the new user record, the counter moved by the balance's
  // change (for a claim of bottles) and "ReceiveChange"; whether it was "OK".
  bool CallPhilanthropistReceive(bool ret, const std::string& str, int value);

  // Gift codes (UserControlGiftCodes.cpp): the code goes to the server as typed;
  // the reply names what to pay, or why not.
  void GetSubmitCheck(const std::string& gift_code);
  void CallGetSubmitCheckUrl(bool ret, const std::string& str, int value);

  // The account erase of DelReStartGame (UserControlAccount.cpp): the server's
  // answer is awaited; on "OK" the stored settings are deleted and the app quits,
  // otherwise the player is told and the game state before the erase comes back,
  // so that uploads work again.
  void ClearUser(GameState previous);
  // Purchases (UserControlPurchases.cpp). Each answers true when it took place;
  // a refusal changes nothing and shows nothing (the calling panel does).
  // Levels of a mine, at the price rounded down to whole gold.
  bool BuyBuildingLevel(int id, int level);
  // Lowers a mine's level; nothing is paid back.
  bool SellBuildingLevel(int id, int level);
  // A buff for gold, at its price with the fraction. flag true sells only a buff
  // for sale (U); false lets a feature buy one in any state.
  bool BuyBuff(int buffID, bool flag);
  // An unlocked inherit node for magic coins; its effect waits for the next Calc.
  bool BuyInherit(int inheritID);
  // Opens a festival season for openCoin gold.
  bool BuySeason(int gameID, double openCoin);
  // A feature unlocks one of its buffs (N becomes U); the state afterwards, N
  // for a buff without a record.
  InfoState FunctionUnlockedBuff(int buffID);

  // Monsters, kills, cards and experience (UserControlMonsters.cpp).
  // The monster records by species; null while no save is loaded.
  engine::OrderedMap<int, MonsterData>* GetMonsterDatas();
  // Kills over all species.
  int GetMonstersKillNum() const;
  // The collection records by form uid (MonstersConfig::GetUID); null while no
  // save is loaded. The lookups answer null for a form without a record.
  engine::OrderedMap<int, MonsterStatisticsData>* GetMonsterStatisticsDatas();
  MonsterStatisticsData* GetMonsterStatisticsDatas(int uid);
  MonsterStatisticsData* GetMonsterStatisticsDataByUID(int uid);
  MonsterStatisticsData* GetMonsterStatisticsDataByID(int monsterID, int idx);
  // The uid of an unlocked (U) form, each equally likely; the first uid when
  // none is unlocked, 0 without records.
  int GetMonstersByRandom();
  // The gold of one kill of the form, at least 1; 0 for a monster without a
  // record or a row.
  double GetMonstersProduce(int id, int idx);
  // Pays a kill, with the form's gold card, and answers the amount.
  double SettlementMonstersCoin(int monsterID, int monsterIDX);
  // The card drop of a kill: a chance of 5 in 1000, raised by the form's level;
  // then one experience or one gold card. Never for the mimic 2010.
  void KillMonsterToMonsterStatisticsData(int id, int idx);
  // num cards of the challenge level's form, experience or gold at random.
  void AddMonsterStatisticsDataCard(const BattleInfo& info, int num);
  // Adds the experience of a kill, with the form's experience card, raises the
  // player level it reaches (one toast for the new level) and answers it.
  double AddPlayerExp(int id, int idx);
  // The challenge's potions and ham per second at a challenge level.
  void MatchOutput(int level);

  // What the economy reads of the small games (UserControlSmallGames.cpp). Each
  // answers its neutral value, and each hook does only what every call of it
  // needs, until the small-game manager holds the game it asks.
  // The five production factors of the running features, 1 when not running.
  double GetCandyBarPro() const;
  double GetGoldSwitchPro() const;
  double GetShiningVeilPro() const;
  double GetCarnivalPro() const;
  double GetDoubleSpeedPro() const;
  // A production recalculation at the end of every running timed boost; each load
  // of "Main" asks for it after its own recalculation, as the purchase that
  // scheduled one may lie in an earlier run of the app.
  void CalcBuildingsProduceAtBoostEnds();
  // The owned medals' sum of the attribute (MinGameMedal); without medals 0, and
  // 1 for the offline factor, a product.
  double GetMedalValue(MedalAttType type) const;
  // Whether the festival season now open is festivalID.
  bool IsFestivalOpen(int festivalID) const;
  // Experience earned, for festival 10019's counter.
  void CheckFestivalExp(double exp);
  // A mine purchase, for the Labor Day season's level rewards.
  void CheckLaborDayBuff();
  // A buff purchase, for festival 10020; it restarts production every time.
  void CheckBuyBuffFestival(int buffID);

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
  // The mine and store row of the last magic-bottle purchase sent; each reply
  // reads the id its own request carried.
  int m_BuyQualityID = 0;
  int m_StoreInfoID = 0;
  // The time request sent at creation is waiting for its reply; a time reply has
  // set the clock since.
  bool m_TimeRequestPending = false;
  bool m_HasServerTime = false;
  // The signed requests waiting for the one in flight to be answered.
  struct SignedRequest {
    std::string url;
    std::string value;
    CallbackFun5 fun;
    int passedValue = 0;
  };
  std::deque<SignedRequest> m_SignedRequests;
  engine::RoutineHandle m_SignedRequestInFlight;
  // The save uploads in flight, each with the DataOrder it carries.
  struct UploadInFlight {
    engine::RoutineHandle routine;
    double order = 0;
  };
  std::vector<UploadInFlight> m_Uploads;
  // The highest DataOrder the server stored of this save in this run.
  double m_StoredOrder = 0;
  // The last answer to an upload was not "OK": the next upload sends the save again.
  bool m_SaveUnsent = false;
  // The server holds a newer copy of the account: this save is not uploaded any more.
  bool m_CloudHoldsNewer = false;
  Timestamp m_Timestamp;
  UserInfo UData;
  // Null until a save is loaded.
  std::unique_ptr<SavedData> SData;
  // Game seconds counted since the object was created; never saved.
  int m_CurrentTimer = 0;
  // The server second at which the tick last paid an economy second; none before the
  // first in this run. Never saved: a new run settles from the save's stamp.
  std::optional<int> m_PaidUpTimer;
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

 private:
  // The economy second of StartGame: played time, income, the timed small games
  // and one of the two unlock passes.
  void UpdateActivity();
  // Sends the signed request of the template (RequestTemplates) with the value
  // sent; fun hears the reply with passedValue, and a failure shows its toast.
  // Signed requests go one at a time, in the order asked: every reply carries the
  // whole user record, and replies to requests in flight together could arrive in
  // another order than the server served them, an older balance replacing a newer.
  // Each is signed when it leaves, with the time and balance of then.
  void SendSignedRequest(std::string_view url, std::string_view value, CallbackFun5 fun, int passedValue);
  // Sends the first waiting signed request unless one is in flight. Update asks
  // too, for the requests left waiting when a routine was stopped with its object.
  void SendNextSignedRequest();
  // Goes on with the save now in SData: completed (its upload order raised to
  // ordersToPass when lower), then the user record is asked for.
  void CompleteSaveAndGetInfo(double ordersToPass = 0);
  // A save is about to replace SData: the upload bookkeeping of the last one ends.
  void NewSaveLoaded();
  // The app's quit check (the window's close, the end of a headless run): a save
  // that was played is uploaded first, and the quit waits for the answer.
  bool AllowQuit();
  // Whether the save may be uploaded: loaded, not being erased, not older than the
  // server's copy.
  bool CanUploadSave() const;
  // A quit waits for its upload or for the player's answer to its notice.
  bool QuitUnderway();
  // Stamps the save (server time, next DataOrder) and posts it; quit: the app quits
  // once it is stored; clockRetry: the second try after a clock refusal.
  void UploadSave(bool quit, bool clockRetry);
  void UploadAnswered(const net::UploadAnswer& answer, double order, bool quit, bool clockRetry);
  // Refreshes the server time, then uploads once more.
  engine::Routine UploadAfterTimeRefresh(bool quit);
  // Whether an upload of this run with a higher order than order is in flight or stored.
  bool NewerUploadOfThisRun(double order) const;
  void CloudHoldsNewerCopy(bool quitting);
  void QuitNotStored(const std::string& why);

  enum class QuitStep { None, Uploading, Asking };
  QuitStep m_QuitStep = QuitStep::None;
  std::string m_QuitProblem;
  // The upload being posted is the second try after a clock refusal.
  bool m_PostingClockRetry = false;
};
