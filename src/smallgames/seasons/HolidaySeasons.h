#pragma once
// The holiday seasons: Labor Day (10006) unlocks as the mines' levels pass
// thresholds; Children's Day (10007), the Dragon Boat Festival (10008) and the
// retro electronics festival (10012) roll on kills, chests and golden keys; World
// Health Day (10009) and National Day (10011) sell a chain on their page and roll
// their second list on mimic kills and carnivals.

#include "smallgames/seasons/SeasonKinds.h"

class GameLaborDay : public seasons::OneListSeason<GameLaborDay> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameLaborDay, .list = {70001, 70007}};
  using OneListSeason::OneListSeason;

  // After mine levels were bought: while open, every entry whose threshold the
  // sum of the mines' levels reaches unlocks. True while open.
  bool CheckBuff();
};

// 5 in 1000 on every kill but the slime's.
class GameChildrenDay : public seasons::RollSeason<GameChildrenDay> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameChildrenDay, .list = {70101, 70118}, .chance = 5, .range = 1000};
  using RollSeason::RollSeason;
};

class GameDuanFestival : public seasons::RollSeason<GameDuanFestival> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameDuanFestival, .list = {70201, 70207}, .chance = 5};
  using RollSeason::RollSeason;
};

class GameElectronicFestival : public seasons::RollSeason<GameElectronicFestival> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameElectronicFestival, .list = {70530, 70537}, .chance = 5};
  using RollSeason::RollSeason;
};

class GameWorldHealthDay : public seasons::TwoListRollSeason<GameWorldHealthDay> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameWorldHealthDay, .list = {70208, 70212}, .rewards = {70213, 70219}, .chance = 2};
  using TwoListRollSeason::TwoListRollSeason;
};

class GameNationalDay : public seasons::TwoListRollSeason<GameNationalDay> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameNationalDay, .list = {70401, 70405}, .rewards = {70406, 70414}, .chance = 20};
  using TwoListRollSeason::TwoListRollSeason;
};
