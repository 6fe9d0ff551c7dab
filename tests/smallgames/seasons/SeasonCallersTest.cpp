// Who calls the season rules: with only one season open and every roll scripted to
// succeed, each trigger of the field and the features gives one buff of the list
// of each season it names, and nothing to any other.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/world/SeasonRolls.h"
#include "smallgames/seasons/SeasonsFixture.h"

namespace {

class SeasonCallersTest : public SeasonsTest {
 protected:
  // Every season list locked and every drop marker "never dropped".
  void LockEverySeason() {
    ForEachSeason([this](const auto& season) {
      for (const auto& [id, kind] : RewardList(season)) {
        SetState(id, InfoState::N);
        if (int* marker = Save().BuffNum.Get(id)) *marker = -1;
      }
    });
  }
  // The seasons whose list moved on: season id to the buffs no longer locked.
  std::map<int, int> Rewarded() {
    std::map<int, int> rewarded;
    ForEachSeason([&](const auto& season) {
      const std::size_t locked = In(RewardList(season), InfoState::N).size();
      if (locked != RewardList(season).size()) rewarded[season.GameID] = static_cast<int>(RewardList(season).size() - locked);
    });
    return rewarded;
  }
  // For each season opened alone: the trigger rewards one buff of each season of
  // expected, nothing otherwise.
  void ExpectRewards(const std::string& what, const std::function<void()>& trigger, const std::set<int>& expected) {
    std::vector<int> ids;
    ForEachSeason([&](const auto& season) { ids.push_back(season.GameID); });
    for (int open : ids) {
      LockEverySeason();
      SetGold(1e6);
      OpenSeason(open);
      Draws({0, 0});
      trigger();
      engine::Random::ClearScript();
      const std::map<int, int> want = expected.contains(open) ? std::map<int, int>{{open, 1}} : std::map<int, int>{};
      EXPECT_EQ(Rewarded(), want) << what << " with season " << open << " open";
    }
  }
};

TEST_F(SeasonCallersTest, EveryKillRollsItsKindsAndFormsSeasons) {
  struct Kind {
    int id;
    std::set<int> always;
    std::vector<int> forms;  // forms 1, 2, 3 (0: none)
  };
  const Kind kinds[] = {
      {2001, {}, {0, 0, 0}},
      {2002, {10007, 10021, 10024}, {10033, 10034, 10035}},
      {2003, {10007, 10025, 10026}, {10036, 10037, 0}},
      {2004, {10007, 10027, 10028}, {10038, 10039, 0}},
      {2005, {10007, 10029, 10030}, {10040, 0, 0}},
      {2009, {10007, 10032}, {0, 0, 0}},
      {2010, {10007}, {0, 0, 0}},
  };
  for (const Kind& kind : kinds)
    for (int form = 0; form <= 3; ++form) {
      std::set<int> expected = kind.always;
      if (form > 0 && kind.forms[static_cast<std::size_t>(form - 1)] != 0)
        expected.insert(kind.forms[static_cast<std::size_t>(form - 1)]);
      ExpectRewards("kill of " + std::to_string(kind.id) + " form " + std::to_string(form),
                    [&] { RollKillSeasons(kind.id, form); }, expected);
    }
}

TEST_F(SeasonCallersTest, MimicsAndTheAutoBattleRollTheirSeasons) {
  ExpectRewards("a tide's mimic", [] { RollMimicTideSeasons(); }, {10009, 10018});
  ExpectRewards("a mimic chest broken", [] { RollMimicBreakSeasons(); }, {9006, 9004, 10023});
  ExpectRewards("the auto battle released", [this] { Games().MinAutoBattle->Opened(0); }, {10015});
}

TEST_F(SeasonCallersTest, EachKillsExperienceReachesTheLanternFestival) {
  OpenSeason(10019);
  ASSERT_NE(Save().MonsterStatisticsDatas.Get(200100), nullptr) << "the slime's first form";
  const double exp = user->AddPlayerExp(2001, 0);
  EXPECT_GT(exp, 0);
  EXPECT_EQ(Save().GameFestival10019Exp, exp);
}

}  // namespace
