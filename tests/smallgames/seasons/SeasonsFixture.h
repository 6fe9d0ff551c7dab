#pragma once
// The seasons on a new game: the run's small games, the open season, gold, the
// scripted draws of the rolls and the states of the season lists.

#include <vector>

#include "core/state/UserControl.h"
#include "platform/engine/Random.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/seasons/SeasonRules.h"

class SeasonsTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
  }
  void TearDown() override {
    engine::Random::ClearScript();
    SmallGamesTest::TearDown();
  }

  void OpenSeason(int id) { Save().SetGameData(GameDataType::GameSeason, id); }
  double OpenSeasonID() { return Save().GetGameData(GameDataType::GameSeason); }
  double Gold() { return Save().Coins.at(CoinType::GoldenCoin); }
  void SetGold(double gold) { Save().Coins.insert_or_assign(CoinType::GoldenCoin, gold); }
  InfoState State(int buff) { return Save().BuffDatas.at(buff).S; }
  void SetState(int buff, InfoState state) { Save().BuffDatas.at(buff).S = state; }
  void SetStates(const seasons::UpgradeList& list, InfoState state) {
    for (const auto& [id, kind] : list) SetState(id, state);
  }
  // The buffs of the list in state.
  std::vector<int> In(const seasons::UpgradeList& list, InfoState state) {
    std::vector<int> ids;
    for (const auto& [id, kind] : list)
      if (State(id) == state) ids.push_back(id);
    return ids;
  }
  // Calls visit with each of the forty seasons, in the manager's order.
  template <class Visit>
  void ForEachSeason(Visit visit) {
    SmallGameManager& games = Games();
    visit(*games.Christmas);
    visit(*games.Easter);
    visit(*games.ValentinesDay);
    visit(*games.Halloween);
    visit(*games.BusinessFestival);
    visit(*games.LaborDay);
    visit(*games.ChildrenDay);
    visit(*games.DuanFestival);
    visit(*games.ElectronicFestival);
    visit(*games.Festival10013);
    visit(*games.Festival10014);
    visit(*games.Festival10015);
    visit(*games.Festival10016);
    visit(*games.Festival10017);
    visit(*games.Festival10018);
    visit(*games.Festival10019);
    visit(*games.Festival10020);
    visit(*games.Festival10021);
    visit(*games.Festival10022);
    visit(*games.Festival10023);
    visit(*games.Festival10024);
    visit(*games.Festival10025);
    visit(*games.Festival10026);
    visit(*games.Festival10027);
    visit(*games.Festival10028);
    visit(*games.Festival10029);
    visit(*games.Festival10030);
    visit(*games.Festival10031);
    visit(*games.Festival10032);
    visit(*games.Festival10033);
    visit(*games.Festival10034);
    visit(*games.Festival10035);
    visit(*games.Festival10036);
    visit(*games.Festival10037);
    visit(*games.Festival10038);
    visit(*games.Festival10039);
    visit(*games.Festival10040);
    visit(*games.Festival10041);
    visit(*games.WorldHealthDay);
    visit(*games.NationalDay);
  }
  // The list a season's roll, drop or thresholds act on: the second of a
  // two-list season.
  template <class Season>
  static const seasons::UpgradeList& RewardList(const Season& season) {
    if constexpr (requires { season.GetUpgrade2(); })
      return season.GetUpgrade2();
    else
      return season.GetUpgrade();
  }
  // The ids of the open seasons.
  std::vector<int> OpenSeasons() {
    std::vector<int> open;
    ForEachSeason([&](const auto& season) {
      if (season.IsOpen()) open.push_back(season.GameID);
    });
    return open;
  }

  // The next integer draws (each roll draws its chance, then its pick).
  static void Draws(std::vector<int> values) { engine::Random::ScriptInts(std::move(values)); }
};
