// The season registry and what every season does alike: which season is open,
// opening one for gold, ending it, the activity entries and the drop markers the
// seasons preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "smallgames/seasons/SeasonRules.h"
#include "smallgames/seasons/SeasonsFixture.h"
#include "ui/ActivityView.h"

namespace {

// Drives the season objects through Games() and reads the results back from the save, the gold and
// the activity list. Which season is open is held in one number, the save's GameSeason slot, so
// opening one season displaces another and ending any of them empties it. Opened() pays from the
// gold at a price taken from BuildingsProduceSum and then has production recalculated, which is
// why tests write both again before each opening they measure. Activity entries are built when
// Main loads, so a node must be bought before the load that should show it.
class SeasonLifecycleTest : public SeasonsTest {};

TEST_F(SeasonLifecycleTest, TheRegistryHoldsTheFortySeasonsInItsOrder) {
  const auto& registry = Games().Christmas->m_Festivals;
  ASSERT_EQ(registry.size(), 40u);
  EXPECT_EQ(registry.AtIndex(0)->first, 9003);
  EXPECT_EQ(registry.AtIndex(4)->first, 9007);
  EXPECT_EQ(registry.AtIndex(10)->first, 10012);
  // With 10013 to 10041 in a row, the last 29 rows take indexes 11 to 39, right after 10012 at
  // index 10.
  EXPECT_EQ(registry.AtIndex(39)->first, 10041);
  // Every season has its row, under its own id; 10013 to 10041 name their activity node.
  std::set<int> seen;
  ForEachSeason([&](const auto& season) {
    const Festival* row = registry.Get(season.GameID);
    ASSERT_NE(row, nullptr) << season.GameID;
    EXPECT_EQ(row->FestivalID, season.GameID);
    if (season.GameID >= 10013) {
      EXPECT_EQ(row->InheritID, season.TagetID) << season.GameID;
      // The icon numbers run on from 10012's 23: 10013 gives 24 and 10041 gives 28 + 24 = 52.
      EXPECT_EQ(row->Idx, season.GameID - 10013 + 24);
      EXPECT_EQ(row->Data, 0.95);
    }
    seen.insert(season.GameID);
  });
  // Forty distinct ids, each found in a registry of forty rows, mean that no row is left without a
  // season and no season is visited twice.
  EXPECT_EQ(seen.size(), 40u);
}

// The golden-coin icon number of the open season, none when no season is open.
std::optional<int> OpenSeasonIcon() {
  // The optional keeps "no season" apart from a real icon number, so the tests need no reserved
  // value for it.
  const Festival* open = seasons::OpenFestival();
  return open ? std::optional<int>(open->Idx) : std::nullopt;
}

TEST_F(SeasonLifecycleTest, WhichSeasonIsOpenComesFromTheSave) {
  EXPECT_EQ(OpenSeasonID(), 0) << "a fresh save";
  EXPECT_EQ(Games().Christmas->GetFestivalByID(), nullptr);
  EXPECT_EQ(OpenSeasons(), std::vector<int>{});
  EXPECT_EQ(OpenSeasonIcon(), std::nullopt);

  struct Case {
    // The slot is a double, so a case can hold fractions and values far outside the range of int.
    double slot;
    int open;  // 0: none
    double data;
    int icon;
  };
  // A fraction is cut off (9003.7 opens 9003), an id without a row (9008) opens nothing, and
  // neither a negative nor a huge value may match a row.
  const Case cases[] = {
      {10041, 10041, 0.95, 52}, {9004, 9004, 0.98, 4}, {9003.7, 9003, 0.98, 2}, {9005, 9005, 0.95, 5},
      {10012, 10012, 0.95, 23}, {9008, 0, 0, 0},       {-999, 0, 0, 0},         {1e300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Clears the season the previous case left open before the raw value is written over the slot.
    OpenSeason(0);
    Save().GameDatas.insert_or_assign(GameDataType::GameSeason, c.slot);
    const Festival* row = Games().Christmas->GetFestivalByID();
    if (c.open == 0) {
      EXPECT_EQ(row, nullptr) << c.slot;
      EXPECT_EQ(OpenSeasons(), std::vector<int>{}) << c.slot;
      EXPECT_EQ(OpenSeasonIcon(), std::nullopt);
      // A closed case has no row, and the checks below would dereference null.
      continue;
    }
    ASSERT_NE(row, nullptr) << c.slot;
    EXPECT_EQ(row->Data, c.data) << c.slot;
    EXPECT_EQ(row->Idx, c.icon) << c.slot;
    EXPECT_EQ(OpenSeasonIcon(), c.icon) << "the golden-coin icon of the open season";
    EXPECT_EQ(OpenSeasons(), std::vector<int>{c.open}) << c.slot;
  }
  // A missing key is a different case from a stored 0: the lookup has to cope with the absent
  // entry too.
  Save().GameDatas.erase(GameDataType::GameSeason);
  EXPECT_EQ(Games().Christmas->GetFestivalByID(), nullptr) << "a save without the slot";
}

TEST_F(SeasonLifecycleTest, OpeningCostsMinutesOfProduction) {
  // Each opening recalculates production: the test's production is set again.
  auto open = [this](auto& season) {
    // At 2.5 a second, one minute's price is 60 * 2.5 + 1 = 151 and ten minutes cost 1510.
    Save().BuildingsProduceSum = 2.5;
    SetGold(1e9);
    season.Opened();
    return 1e9 - Gold();
  };
  EXPECT_EQ(open(*Games().Festival10016), 10 * (60 * 2.5 + 1)) << "an event costs ten minutes";
  EXPECT_EQ(open(*Games().Festival10041), 10 * (60 * 2.5 + 1));
  EXPECT_EQ(open(*Games().Festival10020), 60 * 2.5 + 1) << "the lucky cat is an event at a festival's price";
  EXPECT_EQ(open(*Games().Festival10032), 60 * 2.5 + 1);
  EXPECT_EQ(open(*Games().Christmas), 60 * 2.5 + 1);
  EXPECT_EQ(OpenSeasonID(), 9003);
  EXPECT_EQ(open(*Games().Christmas), 60 * 2.5 + 1) << "the open season is paid for again";
  EXPECT_EQ(OpenSeasonID(), 9003);
}

TEST_F(SeasonLifecycleTest, TheNineteenEventsCostTenMinutesAndEveryOtherSeasonOne) {
  const std::set<int> events = {10016, 10017, 10018, 10022, 10023, 10024, 10026, 10028, 10030, 10031,
                                10033, 10034, 10035, 10036, 10037, 10038, 10039, 10040, 10041};
  ForEachSeason([&](auto& season) {
    Save().BuildingsProduceSum = 0.5;
    SetGold(1e6);
    season.Opened();
    // At 0.5 a second the unit price is 60 * 0.5 + 1 = 31, so an event takes 310. These values are
    // exact in a double, so plain equality holds.
    EXPECT_EQ(1e6 - Gold(), (events.contains(season.GameID) ? 10 : 1) * 31.0) << season.GameID;
    // The season of the previous round is still open when the next one opens, so this also checks
    // the replacement for each neighbouring pair.
    EXPECT_EQ(OpenSeasons(), std::vector<int>{season.GameID});
  });
}

TEST_F(SeasonLifecycleTest, AnOpeningReplacesTheOpenSeasonAndItsRulesStop) {
  SetGold(1000);
  Games().Christmas->Opened();
  ASSERT_EQ(OpenSeasons(), std::vector<int>{9003});
  const double afterFirst = Gold();
  Games().Festival10013->Opened();
  EXPECT_EQ(OpenSeasons(), std::vector<int>{10013});
  // A price of 1 is the formula at zero production, 60 * 0 + 1.
  EXPECT_EQ(Gold(), afterFirst - 1) << "no refund for Spring Festival";
  // The scripted draws would let the roll succeed, so the refusal below can only come from
  // Christmas no longer being open.
  Draws({0, 0});
  EXPECT_FALSE(Games().Christmas->CheckBuff());
  EXPECT_EQ(In(Games().Christmas->GetUpgrade2(), InfoState::U), std::vector<int>{});

  // Ending any season ends the open one.
  Games().Christmas->Opened();
  // Closed() is called on a season that is not the open one: it empties the shared slot without
  // comparing ids.
  Games().Festival10013->Closed();
  EXPECT_EQ(OpenSeasonID(), 0);
  EXPECT_EQ(OpenSeasons(), std::vector<int>{});
}

TEST_F(SeasonLifecycleTest, TooLittleGoldChangesNothingButProductionIsRecalculated) {
  SetGold(1000);
  Games().Easter->Opened();
  Save().BuildingsProduceSum = 100;  // an hour's price: 6001
  // Read after Easter has been paid for, so the comparison below covers the refused opening alone.
  const double gold = Gold();
  Games().Festival10013->Opened();
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(OpenSeasons(), std::vector<int>{9004});
  // The recalculation shows only after some frames, when it has replaced the 100 written by hand.
  runner.Frames(30);
  EXPECT_NE(Save().BuildingsProduceSum, 100) << "the unpaid opening still recalculated production";
}

TEST_F(SeasonLifecycleTest, TheEntriesFollowTheNodeFromTheNextLoadOfMain) {
  Games();
  ActivityView* list = LoadMain()->GetActivityView();
  // Captures the pointer by reference, so after the second load the same lambda reads the new
  // view. The ids are sorted so that the comparison does not depend on the map's order.
  auto ids = [&list] {
    std::vector<int> entries;
    for (const auto& [id, entry] : list->m_ALL) entries.push_back(id);
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const std::vector<int> news = {9018, 10010};  // the news tickers' entries are always there
  EXPECT_EQ(ids(), news);
  BuyNode(7105);
  EXPECT_EQ(ids(), news) << "a node bought in play shows at the next load";
  // The second load gives another view; the pointer from the first must not be used again.
  list = LoadMain()->GetActivityView();
  EXPECT_EQ(ids(), (std::vector<int>{9003, 9004, 9005, 9006, 9007, 9018, 10010}));

  // Each entry opens its season's page.
  list->Show(true);
  engine::ui::Input::Click(list->m_ALL.Get(9006)->get());
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameHalloween);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeSelf());
}

TEST_F(SeasonLifecycleTest, AnOpenSeasonWithoutItsNodeHasNoEntry) {
  // Being open is not enough for an entry: 10016 is open, but only node 7105 is bought, which
  // brings 9003 and its group.
  OpenSeason(10016);
  BuyNode(7105);
  Games();
  ActivityView* list = LoadMain()->GetActivityView();
  EXPECT_FALSE(list->m_ALL.contains(10016));
  EXPECT_TRUE(list->m_ALL.contains(9003));
}

TEST_F(SeasonLifecycleTest, TheDropSeasonsPresetTheirMarkersOnceAndANewRunKeepsThem) {
  Games();
  EXPECT_EQ(Save().BuffNum.at(70586), -1);
  EXPECT_EQ(Save().BuffNum.at(71026), -1);
  EXPECT_EQ(Save().BuffNum.at(70658), -1) << "the lucky cat's second list";
  EXPECT_FALSE(Save().BuffNum.contains(70654)) << "its chain has none";
  EXPECT_FALSE(Save().BuffNum.contains(70554)) << "a roll season has none";
  int markers = 0;
  for (const auto& [id, marker] : Save().BuffNum) markers += marker == -1;
  // 44 + 48 + 4 = 96 markers. Counting over the whole save also catches a marker preset for a list
  // that should have none.
  EXPECT_EQ(markers, 11 * 4 + 8 * 6 + 4) << "the twenty drop lists: eleven of 4, eight of 6, the lucky cat's 4";

  // Any value other than -1 will do: it shows that the preset fills in missing ids and leaves
  // existing ones alone.
  Save().BuffNum.at(70586) = 3;
  // Dropping the manager makes the next Games() build a new one on the same save, which runs the
  // presets a second time.
  user->m_SmallGameManager.reset();
  Games();
  EXPECT_EQ(Save().BuffNum.at(70586), 3);
  EXPECT_EQ(Save().BuffNum.at(70587), -1);
}

}  // namespace
