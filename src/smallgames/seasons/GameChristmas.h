#pragma once
// Spring Festival (9003): a chain of New Year dishes bought on its page, and a
// roll on every golden-coin tap that unlocks its second list. Its object also
// owns the registry of the forty seasons, which every part of the game asks for
// the season open now.

#include "platform/base/OrderedMap.h"
#include "smallgames/seasons/Festival.h"
#include "smallgames/seasons/SeasonKinds.h"

class GameChristmas : public seasons::TwoListSeason<GameChristmas> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameChristmas, .list = {6402, 6416}, .rewards = {6417, 6423}, .chance = 20};

  // The lists, then the registry.
  GameChristmas(int ID, int tagetID);

  void InitFestival(int festivalID, int inheritID, int idx, double data);
  // The registry row of the season open now (the save's GameSeason, its fraction
  // dropped), null when none is: 0, a missing slot or an id no row has.
  const Festival* GetFestivalByID() const;

  // 5 with node 7107 bought, else 0: added to the roll's 20.
  int GetInheritPro() const;
  bool CheckBuff();

  engine::OrderedMap<int, Festival> m_Festivals;
};
