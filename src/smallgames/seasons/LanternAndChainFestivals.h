#pragma once
// The numbered seasons with rules of their own: the Lantern Festival (10019)
// unlocks in list order as the experience gained while it is open passes
// thresholds; the lucky-cat event (10020) sells mine levels as a chain and drops
// its second list once per ascension on golden keys; the snake-year festival
// (10032) sells a chain and rolls its second list on orcs killed.

#include "platform/base/OrderedMap.h"
#include "smallgames/seasons/SeasonKinds.h"

class GameFestival10019 : public seasons::OneListSeason<GameFestival10019> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10019, .list = {70638, 70645}};
  GameFestival10019(int ID, int tagetID);

  // Experience gained: while open it is added to the season's counter, and every
  // locked entry whose threshold the counter reaches unlocks. True while open.
  bool CheckBuff(double exp);

  // List index to the experience that unlocks it.
  engine::OrderedMap<int, int> m_Exp;
};

class GameFestival10020 : public seasons::TwoListSeason<GameFestival10020> {
 public:
  static constexpr bool kDropsOnce = true;
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10020, .list = {70654, 70657}, .rewards = {70658, 70661}, .chance = 10};
  // The lists, then the drop markers of the second.
  GameFestival10020(int ID, int tagetID);

  int GetInheritPro() const { return kRow.chance; }
  bool CheckBuff() { return IsOpen() && seasons::DropBuff(m_Upgrade2, kRow.chance); }
  // After every buff purchase of the game, the season open or not: the chain's
  // buffs add 5 levels to mines 1001 to 1004; production is recalculated for every
  // buff.
  void CheckBuyBuff(int id);
};

class GameFestival10032 : public seasons::TwoListRollSeason<GameFestival10032> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10032, .list = {70823, 70825}, .rewards = {70826, 70832}, .chance = 3};
  using TwoListRollSeason::TwoListRollSeason;
};
