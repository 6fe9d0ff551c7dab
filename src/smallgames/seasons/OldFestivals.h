#pragma once
// The four old festivals that share the activity node 7105 with Spring Festival:
// Mid-Autumn (9004) and the Zhongyuan Festival (9006) roll on golden coins and
// mimic chests; Valentine's Day (9005) and the Shopping Festival (9007) unlock in
// list order as the gold gained or spent while they are open passes thresholds,
// checked every game second.

#include "smallgames/seasons/SeasonKinds.h"

class GameEaster : public seasons::OneListSeason<GameEaster> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameEaster, .list = {6501, 6520}};
  using OneListSeason::OneListSeason;

  // The roll's whole chance: EasterPro, plus 10 each for node 7106, buff 6410 and
  // buff 6517 bought.
  int GetInheritPro() const;
  bool CheckBuff();
};

class GameHalloween : public seasons::OneListSeason<GameHalloween> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameHalloween, .list = {6701, 6707}};
  using OneListSeason::OneListSeason;

  // 10 with node 7108 bought, else 0: added to HalloweenPro.
  int GetInheritPro() const;
  bool CheckBuff();
};

class GameValentinesDay : public seasons::OneListSeason<GameValentinesDay> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameValentinesDay, .list = {6801, 6807}};
  using OneListSeason::OneListSeason;

  // Once per game second: every locked entry is checked against the festival
  // coins gained, while node 7105 is bought and the season is open.
  void Update();
  // Unlocks entry idx when the coins reach its threshold; always true.
  bool CheckBuff(int idx);
  // 1.5 for a buff of the list with node 7109 bought, else 0.
  double GetInheritPro(int buffID) const;
};

class GameBusinessFestival : public seasons::OneListSeason<GameBusinessFestival> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameBusinessFestival, .list = {6901, 6907}};
  using OneListSeason::OneListSeason;

  // Once per game second: the entries whose threshold the festival coins spent
  // have reached unlock, while node 7105 is bought and the season is open.
  void Update();
};
