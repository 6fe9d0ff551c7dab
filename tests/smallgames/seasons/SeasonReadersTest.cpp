// What reads the seasons: the ascension's keep rule and its drop markers, and the
// achievements that count Spring Festival's dishes.
#include <gtest/gtest.h>

#include "smallgames/seasons/SeasonsFixture.h"

namespace {

// Checks the code that reads season buffs from outside the seasons: what an ascension keeps or
// resets, when the dish achievements unlock, and whether once-only drops come back. Node and buff
// states decide the outcome, so a test sets them first, calls Ascend, and then reads the saved
// states.
class SeasonReadersTest : public SeasonsTest {
 protected:
  void Ascend() { GameConfig::Instance->m_InheritsConfig->StartInherit(); }
};

TEST_F(SeasonReadersTest, AnAscensionKeepsTheBoughtListsWhoseNodeIsBought) {
  for (int buff : {70554, 70555, 70401, 70406, 70407, 6517, 6518}) BuyBuff(buff);
  BuyNode(7255);  // keeps 10013's list
  BuyNode(7222);  // keeps National Day's second list
  BuyNode(7146);  // keeps Mid-Autumn's list, but 6518
  SetState(70556, InfoState::U);
  Ascend();
  EXPECT_EQ(State(70554), InfoState::B);
  EXPECT_EQ(State(70555), InfoState::B);
  EXPECT_EQ(State(70556), InfoState::N) << "only bought buffs are kept";
  EXPECT_EQ(State(70401), InfoState::N) << "a chain starts again";
  EXPECT_EQ(State(70406), InfoState::B);
  EXPECT_EQ(State(6517), InfoState::B);
  EXPECT_EQ(State(6518), InfoState::U) << "6518 goes back on sale";
  EXPECT_EQ(Games().NationalDay->GetUpgrade1NotBuy(), 70401);

  // Without their nodes the lists start again.
  for (int buff : {70554, 70826}) BuyBuff(buff);
  // Back at U the node no longer counts as bought, so the same 70554 that survived the first
  // ascension is reset by this one.
  Save().InheritDatas.Get(7255)->S = InfoState::U;
  Ascend();
  EXPECT_EQ(State(70554), InfoState::N);
  EXPECT_EQ(State(70826), InfoState::N);
}

TEST_F(SeasonReadersTest, TheDishAchievementsCountTheChainsBoughtBuffs) {
  // Runs the unlock check before reading the state, so each answer reflects the buffs bought up to
  // that call.
  auto reached = [this](int id) {
    GameConfig::Instance->m_AchievementsConfig->CheckAchievementUnlock();
    return Save().AchievementDatas.at(UnlockType::ChristmaLevel).at(id).S == InfoState::U;
  };
  const seasons::UpgradeList& chain = Games().Christmas->GetUpgrade1();
  int bought = 0;
  for (const auto& [id, kind] : chain) {
    if (bought == 6) {
      EXPECT_FALSE(reached(20822));
    }
    if (bought == 14) {
      EXPECT_FALSE(reached(20823));
    }
    BuyBuff(id);
    ++bought;
    if (bought == 7) {
      EXPECT_TRUE(reached(20822));
    }
  }
  EXPECT_EQ(Games().Christmas->GetUpgrade1Buy(), 15);
  EXPECT_TRUE(reached(20823));
}

TEST_F(SeasonReadersTest, EveryDropListDropsAgainAfterAnAscension) {
  std::vector<int> drops;
  ForEachSeason([&](auto& season) {
    if constexpr (std::remove_cvref_t<decltype(season)>::kDropsOnce) drops.push_back(season.GameID);
  });
  ASSERT_EQ(drops.size(), 20u);
  BuyNode(7262);  // 10016 keeps its list: its marker stays as the drop set it
  // Four zeros cover a chance and a pick for both CheckBuff calls, so a count of 1 on a fresh list
  // means the second call was refused, not unlucky.
  auto dropOnce = [this](int id) {
    int given = 0;
    ForEachSeason([&](auto& season) {
      if constexpr (std::remove_cvref_t<decltype(season)>::kDropsOnce) {
        if (season.GameID != id) return;
        SetGold(1e6);
        OpenSeason(id);
        Draws({0, 0, 0, 0});
        season.CheckBuff();
        season.CheckBuff();
        given = static_cast<int>(In(RewardList(season), InfoState::B).size());
      }
    });
    return given;
  };
  for (int id : drops) EXPECT_EQ(dropOnce(id), 1) << id;
  Ascend();
  for (int id : drops) {
    // 10016 still holds its earlier buff and gains another, giving 2; the other lists were reset,
    // so their new drop gives 1.
    const int kept = id == 10016 ? 1 : 0;
    EXPECT_EQ(dropOnce(id), kept + 1) << id << " after the ascension";
  }
}

}  // namespace
