#pragma once
// The table hub: builds every content table once when it wakes, survives scene
// loads, and holds the tuning constants and the battle-controller kind.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "config/BattleTypes.h"
#include "config/NewsConfig.h"
#include "config/NumberSystemConfig.h"
#include "config/TableDump.h"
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

  // The tables in the order Init fills them.
  std::vector<const ConfigTable*> Tables() const;

  // Table slots, created empty with the hub and filled by Init.
  std::unique_ptr<NewsConfig> m_NewsConfig;
  std::unique_ptr<NumberSystemConfig> m_NumberSystemConfig;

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
};
