#pragma once
// The table hub: builds every content table once when it wakes, survives scene
// loads, and holds the tuning constants and the battle-controller kind.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buffs/BuffsConfig.h"
#include "config/AchievementsConfig.h"
#include "config/AudioClipConfig.h"
#include "config/BattleTypes.h"
#include "config/BuildingsConfig.h"
#include "config/ChestConfig.h"
#include "config/CurrencyConfig.h"
#include "config/DailyRewardsConfig.h"
#include "config/DevilsEyeConfig.h"
#include "config/EffectType.h"
#include "config/EquipmentConfig.h"
#include "config/IconConfig.h"
#include "config/InheritsConfig.h"
#include "config/MedalConfig.h"
#include "config/MonstersBattleConfig.h"
#include "config/MonstersConfig.h"
#include "config/NewsConfig.h"
#include "config/NumberSystemConfig.h"
#include "config/OthersConfig.h"
#include "config/PlayerLevelConfig.h"
#include "config/RewardType.h"
#include "config/RolesConfig.h"
#include "config/SmallGameConfig.h"
#include "config/TableDump.h"
#include "config/TaskConfig.h"
#include "config/TextConfig.h"
#include "config/UnlockType.h"
#include "platform/engine/Component.h"

class GameConfig : public engine::Component {
 public:
  static GameConfig* Instance;

  GameConfig();
  ~GameConfig() override;

  void Awake() override;
  void OnDestroy() override;

  // Fills every table in the hub's fixed order.
  void Init();
  // Ascension hook: tables and constants stay as they are.
  void Reset() {}

  void SetBattleType(BattleTypes type) { BattleType = type; }
  BattleTypes GetBattleTypes() const { return BattleType; }

  // Whether the player's state meets the condition (kind, primary1, primary2) of
  // row id. Only reads the player state.
  bool SwitchUnlockType(int id, UnlockType unlockType, double primary1, double primary2) const;
  // The quantity the condition measures, for progress displays; 0 for the kinds
  // that measure nothing or only test a state.
  double GetUnlockTypeValue(UnlockType unlockType, int id, double primary1, double primary2) const;

  // The gold a purchase of targetLevel levels of mine id from level charges,
  // before rounding down: the base price times the mine's price factor and the
  // two price effects. 0 for no levels; a mine without a row is never affordable.
  double GetBuildingsBuyCoin(int id, int level, int targetLevel) const;

  // Applies one effect of buff or inherit node id: multiplied kinds multiply the
  // player's effect value, set kinds replace it, special kinds go to AddSpecial,
  // the others do nothing. True when the effect took hold.
  bool SwitchEffectType(int id, EffectType effectType, int targetID, double targetVal);
  // The special kinds, which rewrite mine rows, monster records and several
  // effect values at once (plus GoldenCookiesPro, multiplied). False for any
  // other kind, and when the mine, the source buff or the monster form is missing.
  bool AddSpecial(int id, EffectType effectType, int targetID, double targetVal);

  // Rewards (RewardRules.cpp). Pays one reward: gold worth value seconds of
  // production, value magic bottles through the server, hero value, or value
  // common chests; false for E. flag is the sign-in path, whose claim the server
  // records: its bottles come with the claim, and its gold or hero is paid only
  // once the server has accepted the claim. paid hears whether the reward was
  // paid (for bottles and the sign-in path, once the server answered), so that
  // the caller commits its claim only then.
  bool Receive(RewardType type, int value, bool flag, std::function<void(bool paid)> paid = {});
  bool ReceiveOther(RewardType type, int value, std::function<void(bool paid)> paid = {});
  // Claims sign-in day id when it is the server's next claimable day.
  bool ReceiveDailyRewardsInfo(int id);
  // The reply of a bottle grant: GetCurrency with its toast and the counter; a
  // refusal is shown. Whether the bottles were granted.
  bool CallbackTask(bool ret, const std::string& str, int magicBottle);

  // The tables in the order Init fills them.
  std::vector<const ConfigTable*> Tables() const;

  // Table slots, created empty with the hub and filled by Init.
  std::unique_ptr<RolesConfig> m_RolesConfig;
  std::unique_ptr<BuildingsConfig> m_BuildingsConfig;
  std::unique_ptr<MonstersConfig> m_MonstersConfig;
  std::unique_ptr<MonstersBattleConfig> m_MonstersBattleConfig;
  std::unique_ptr<BuffsConfig> m_BuffsConfig;
  std::unique_ptr<InheritsConfig> m_InheritsConfig;
  std::unique_ptr<AchievementsConfig> m_AchievementsConfig;
  std::unique_ptr<EquipmentConfig> m_EquipmentConfig = std::make_unique<EquipmentConfig>();
  std::unique_ptr<DailyRewardsConfig> m_DailyRewardsConfig = std::make_unique<DailyRewardsConfig>();
  std::unique_ptr<CurrencyConfig> m_CurrencyConfig = std::make_unique<CurrencyConfig>();
  std::unique_ptr<NewsConfig> m_NewsConfig;
  std::unique_ptr<TextConfig> m_TextConfig;
  std::unique_ptr<TaskConfig> m_TaskConfig = std::make_unique<TaskConfig>();
  std::unique_ptr<AudioClipConfig> m_AudioClipConfig;
  std::unique_ptr<IconConfig> m_IconConfig;
  std::unique_ptr<ChestConfig> m_ChestConfig = std::make_unique<ChestConfig>();
  std::unique_ptr<DevilsEyeConfig> m_DevilsEyeConfig = std::make_unique<DevilsEyeConfig>();
  std::unique_ptr<PlayerLevelConfig> m_PlayerLevelConfig;
  std::unique_ptr<NumberSystemConfig> m_NumberSystemConfig;
  std::unique_ptr<SmallGameConfig> m_SmallGameConfig = std::make_unique<SmallGameConfig>();
  std::unique_ptr<MedalConfig> m_MedalConfig = std::make_unique<MedalConfig>();
  std::unique_ptr<OthersConfig> m_OthersConfig;

  bool IsDebug = false;

  // Tuning constants.
  int SavedInterval = 120;
  int TimesInterval = 300;
  int BuyOffLinePro = 2;
  int BuyDevilsEyeNum = 2;
  int BuyDevilsEyePro = 10;
  int CandyBarMaxTimer = 3600;
  int ResearchTimer = 1800;
  int NewsPro = 2;
  int NewsPro2 = 2;
  int HalloweenPro = 5;
  int ChestMonsterPro = 300;
  int EasterPro = 5;
  int DevilsEyeDouble = 1;
  double MagicCoinHistoryPro = 0.01;
  int WeekFirstDayMon = -1;

  BattleTypes BattleType = BattleTypes::Empty;

 private:
  std::vector<ConfigTable*> InitOrder() const;
  // The buffs, the achievements and the magic book, which build on threads of their own.
  bool IsLarge(const ConfigTable* table) const;
};
