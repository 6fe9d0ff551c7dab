/*
 * Checks which values an effect changes when it goes through GameConfig::SwitchEffectType or
 * AddSpecial, and what those calls report back. The fixture builds a hub and a small save, and a
 * reset puts the values that effects work on back to a known base. The main test flattens that
 * state into a map before and after each effect, so an unwanted side effect fails just like a
 * missing change. The other tests cover stacking, the tier condition, AddSpecial and a destroyed
 * player state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"
#include "platform/feedback/GameEventBus.h"

namespace {

// Everything an effect can touch, by name: the 41 effect values, the mine rows'
// multipliers, the monster gold factors and the monster form states.
using State = std::map<std::string, double>;

std::string EffectKey(EffectType type) { return "effect." + std::string(engine::EnumToName(type)); }
std::string MineKey(int mine, const char* field) { return "mine" + std::to_string(mine) + "." + field; }
// Must give the same key that Snapshot builds from a record's uid, "form200100" for form 0 of
// 2001. A differing key would add an entry to the expected state and fail the comparison.
std::string FormKey(int monster, int form) { return "form" + std::to_string(MonstersConfig::GetUID(monster, form)); }

class EffectRules : public testing::Test {
 protected:
  void SetUp() override {
    hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    user->SData = std::make_unique<SavedData>();
    // Only these three species are saved, so 2009 in the cases below is a monster the player does
    // not have.
    for (int monster : {2001, 2002, 2003}) user->SData->MonsterDatas.Add(monster);
    // Form records in save order; form 0 of 2001 and 2002 unlocked, 2003 locked.
    const std::vector<std::pair<int, int>> forms = {{2001, 0}, {2001, 1}, {2001, 2}, {2002, 0},
                                                    {2002, 1}, {2002, 2}, {2003, 0}, {2003, 1}};
    for (auto [monster, form] : forms) {
      auto& record = user->SData->MonsterStatisticsDatas.Add(MonstersConfig::GetUID(monster, form));
      record.ID = monster;
      record.Idx = form;
    }
    // Comes before the reset, which walks the slots already present and clears them.
    user->InitEffectDataValue();
    ResetLikeARecalculation();
    events.Start([this](const engine::GameEvent& e) { heard.push_back(e.EventName); });
  }

  // Restores the base in place, so that the cases of a loop do not build on each other. A cleared
  // slot holds its kind's own neutral value: 1 for BuildingTotalProducePro, 0 for HierarchyLabel.
  void ResetLikeARecalculation() {
    for (auto& [type, slot] : user->EffectDataValue) slot.Clear();
    // These two bases are set after the loop, which would otherwise wipe them.
    user->SetEffectDataValue(EffectType::OfflineRevenuePro, 0, 0.3);
    user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, 10800);
    hub->m_BuildingsConfig->ClearPro();
    for (auto& [id, mine] : hub->m_BuildingsConfig->GetBuildingInfos()) mine.ResetHierarchyLabelPro();
    for (auto& [id, monster] : user->SData->MonsterDatas) monster.P = 1;
    for (auto& [uid, form] : user->SData->MonsterStatisticsDatas) form.S = InfoState::N;
    user->SData->MonsterStatisticsDatas.at(200100).S = InfoState::U;
    user->SData->MonsterStatisticsDatas.at(200200).S = InfoState::U;
    // Done last, so that a test hears only events raised after the reset.
    heard.clear();
  }

  // Putting all values into one map lets a single comparison cover the whole state, including
  // values the effect should have left alone.
  State Snapshot() const {
    State s;
    for (const auto& [type, slot] : user->EffectDataValue) s[EffectKey(type)] = slot.Data;
    for (const auto& [id, mine] : hub->m_BuildingsConfig->GetBuildingInfos()) {
      s[MineKey(id, "LevelPro")] = mine.LevelPro;
      s[MineKey(id, "HierarchyLabelPro")] = mine.HierarchyLabelPro;
      s[MineKey(id, "BuyPro")] = mine.BuyPro;
      s[MineKey(id, "MinerCount")] = mine.MinerCount;
    }
    for (const auto& [id, monster] : user->SData->MonsterDatas) s["monster" + std::to_string(id) + ".P"] = monster.P;
    for (const auto& [uid, form] : user->SData->MonsterStatisticsDatas)
      s["form" + std::to_string(uid)] = static_cast<double>(form.S);
    return s;
  }

  // Sets both halves of the tier condition: the tier reached and the ordinal of the last mine it
  // has reached.
  void Lift(int tier, int mineOrdinal) {
    user->SetEffectDataValue(EffectType::HierarchyLabel, 0, tier);
    user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, mineOrdinal);
  }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
  engine::GameEventSubscription events;
  std::vector<std::string> heard;
};

struct Case {
  EffectType kind;
  int id;
  // A mine id for the building kinds; the other kinds pass 0 here, apart from the first rows that
  // expect no change.
  int target;
  // Not always an amount: MonsterOneProduce carries a species id here, and UnlockMonsterID a
  // species with the form after the point, counted from 1. So 2002.2 means the form with index 1.
  double value;
  // The expected return value. True does not imply a change: a species missing from the save is
  // still reported.
  bool reported;
  // Applies the expected changes to the state before the effect.
  std::function<void(State&)> changes;
};

const auto kNothing = [](State&) {};

TEST_F(EffectRules, EveryKindOnceFromAFreshRecalculation) {
  using T = EffectType;
  // States are compared exactly, so expected values repeat the arithmetic step by step. Five
  // additions of 0.05 may differ in the last bit from a literal 0.25.
  std::vector<Case> cases = {
      {T::Empty, 3001, 1001, 2, false, kNothing},
      {T::A001, 3001, 1001, 2, false, kNothing},
      {T::BuildingProduce, 3015, 1002, 2, true, [](State& s) { s[MineKey(1002, "LevelPro")] = 2; }},
      {T::BuildingProduce, 3015, 999, 2, false, kNothing},  // no such mine
      // Tier 17 of mine 1003 while its tier is not lifted: reported, but no tier factor.
      {T::BuildingProduceHierarchyLabel, 7203, 1003, 1.9, true, kNothing},
      {T::BuildingPrice, 4201, 1005, 0.9, true, [](State& s) { s[MineKey(1005, "BuyPro")] = 0.9; }},
      {T::MinerProduce, 4001, 1003, 50, true, [](State& s) { s[MineKey(1003, "MinerCount")] = 50; }},
      {T::MonsterProduce, 3501, 0, 0.01, true, [](State& s) { s[EffectKey(T::MonsterProduce)] = 0.01; }},
      {T::MonsterOneProduce, 7142, 0, 2002, true, [](State& s) { s["monster2002.P"] = 1.1; }},
      {T::MonsterOneProduce, 7171, 0, 2009, true, kNothing},  // the save has no such monster
      {T::MonsterOneProduce, 7171, 0, 1e30, true, kNothing},  // beyond any id
      // Forms after the first whose species' form 0 is unlocked: 2001's forms 1, 2 and 2002's 0, 1, 2.
      {T::MonsterTypeProduce, 7129, 0, 0.05, true,
       [](State& s) { s[EffectKey(T::MonsterProduce)] = 0.05 + 0.05 + 0.05 + 0.05 + 0.05; }},
      {T::GlitterVeilProduce, 7099, 0, 5, true, [](State& s) { s[EffectKey(T::GlitterVeilInterruption)] = 0.1; }},
      {T::Qimeila, 7300, 0, 1, true,
       [](State& s) {
         // One effect moves three slots. The first is scaled from the 0.3 that the reset put
         // there.
         s[EffectKey(T::OfflineRevenuePro)] = 0.3 * 1.14286;
         s[EffectKey(T::OfflineRevenueBestSecondTime)] = 97200;
         s[EffectKey(T::CoordinationTotalPricePro)] = 0.98;
       }},
      {T::UnlockMonsterID, 7160, 0, 2002.2, true, [](State& s) { s[FormKey(2002, 1)] = double(InfoState::U); }},
      {T::UnlockMonsterID, 7138, 0, 2002.1, true, kNothing},  // form 0 of 2002, already unlocked
      {T::UnlockMonsterID, 7168, 0, 2009.1, false, kNothing},  // no record of that form
      {T::UnlockMonsterID, 7138, 0, 2002, false, kNothing},    // a whole number names no form
      {T::UnlockMonsterID, 7138, 0, 2002.101, false, kNothing},  // no form 101 (its uid is 2003's form 0)
      {T::UnlockMonsterID, 7138, 0, 30000000.1, false, kNothing},  // no uid for such a monster id
      {T::A002, 3001, 0, 2, false, kNothing},
      {T::A003, 3001, 0, 2, false, kNothing},
      {T::A004, 3001, 0, 2, false, kNothing},
      {T::End, 3001, 0, 2, false, kNothing},
  };
  // Kinds 13 to 29 multiply (by 3: adding would give 4), kinds 31 to 38 set.
  for (int kind = 13; kind <= 29; ++kind)
    cases.push_back({T(kind), 5001, 0, 3, true, [kind](State& s) { s[EffectKey(T(kind))] *= 3; }});
  // Kind 30 is in neither loop because the table has it. The table's 16 kinds, 17 from the first
  // loop and 8 from this one make 41.
  for (int kind = 31; kind <= 38; ++kind)
    cases.push_back({T(kind), 5001, 0, 7, true, [kind](State& s) { s[EffectKey(T(kind))] = 7; }});

  // Indexed by the enum's number, so a kind without a case shows up in the check after the loop.
  std::vector<bool> covered(41, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.kind)) + " " + std::to_string(c.value));
    ResetLikeARecalculation();
    // Taken after the reset and before the call, so the case's changes apply to the base state.
    State expected = Snapshot();
    c.changes(expected);
    EXPECT_EQ(hub->SwitchEffectType(c.id, c.kind, c.target, c.value), c.reported);
    EXPECT_EQ(Snapshot(), expected);
    // BuffTotalPricePro is the one kind that raises an event, and it raises exactly one.
    EXPECT_EQ(heard.size(), c.kind == T::BuffTotalPricePro ? 1u : 0u);
    covered[static_cast<std::size_t>(c.kind)] = true;
  }
  for (int kind = 0; kind <= 40; ++kind) EXPECT_TRUE(covered[static_cast<std::size_t>(kind)]) << kind;
}

// No reset between the calls, so each second effect works on the result of the first.
// GlitterVeilProduce adds 0.1 each time whether its value is 5 or 10, while the other two
// multiply: 2 * 2 = 4 and 0.9 * 0.9 = 0.81.
TEST_F(EffectRules, EffectsStackWhenAppliedAgain) {
  hub->SwitchEffectType(7099, EffectType::GlitterVeilProduce, 0, 5);
  hub->SwitchEffectType(7100, EffectType::GlitterVeilProduce, 0, 10);
  EXPECT_DOUBLE_EQ(user->GetEffectDataValue(EffectType::GlitterVeilInterruption), 0.2);

  hub->SwitchEffectType(3015, EffectType::BuildingProduce, 1002, 2);
  hub->SwitchEffectType(3016, EffectType::BuildingProduce, 1002, 2);
  EXPECT_EQ(hub->m_BuildingsConfig->GetBuildingInfosByID(1002)->LevelPro, 4);

  hub->SwitchEffectType(5001, EffectType::BuffTotalPricePro, 0, 0.9);
  hub->SwitchEffectType(5002, EffectType::BuffTotalPricePro, 0, 0.9);
  EXPECT_DOUBLE_EQ(user->GetEffectDataValue(EffectType::BuffTotalPricePro), 0.81);
  EXPECT_EQ(heard, (std::vector<std::string>{"buffTotalPriceChange", "buffTotalPriceChange"}));
}

TEST_F(EffectRules, TierFactorWaitsForTheTierAndTheMine) {
  // 7203: tier 17 of mine 1003 (group 3), factor 1.9.
  struct Gate {
    int tier, mineOrdinal;
    double tierFactor;
  };
  // The factor needs tier 17 or more and mine ordinal 3 or more. {16, 20} fails on the tier and
  // {17, 2} on the mine, while {17, 3} just meets both.
  for (const Gate& g : {Gate{0, 0, 1}, Gate{16, 20, 1}, Gate{17, 2, 1}, Gate{17, 3, 1.9}, Gate{20, 20, 1.9}}) {
    ResetLikeARecalculation();
    Lift(g.tier, g.mineOrdinal);
    EXPECT_TRUE(hub->SwitchEffectType(7203, EffectType::BuildingProduce, 1003, 2));
    // Reported as true even while the condition is unmet, so the return value does not tell
    // whether the factor was applied.
    EXPECT_TRUE(hub->SwitchEffectType(7203, EffectType::BuildingProduceHierarchyLabel, 1003, 1.9));
    const BuildingInfo& mine = *hub->m_BuildingsConfig->GetBuildingInfosByID(1003);
    EXPECT_EQ(mine.LevelPro, 2) << g.tier << "/" << g.mineOrdinal;  // the doubling never waits
    EXPECT_EQ(mine.HierarchyLabelPro, g.tierFactor) << g.tier << "/" << g.mineOrdinal;
  }
  // A source that is no buff has no tier to test.
  EXPECT_FALSE(hub->SwitchEffectType(99999, EffectType::BuildingProduceHierarchyLabel, 1003, 1.9));
}

// GoldenCookiesPro goes from 1 to 3. The other two kinds tried are refused and keep their base
// values, 1 and 0.
TEST_F(EffectRules, AddSpecialAlsoMultipliesGoldenCookiesOnly) {
  EXPECT_TRUE(hub->AddSpecial(6001, EffectType::GoldenCookiesPro, 0, 3));
  EXPECT_EQ(user->GetEffectDataValue(EffectType::GoldenCookiesPro), 3);
  EXPECT_FALSE(hub->AddSpecial(5001, EffectType::BuildingTotalProducePro, 0, 3));
  EXPECT_FALSE(hub->AddSpecial(5001, EffectType::HierarchyLabel, 0, 3));
  EXPECT_EQ(user->GetEffectDataValue(EffectType::BuildingTotalProducePro), 1);
  EXPECT_EQ(user->GetEffectDataValue(EffectType::HierarchyLabel), 0);
}

TEST_F(EffectRules, WithoutPlayerStateNothingIsApplied) {
  // The fixture's user pointer must not be used from here on, so the last check reads only the
  // hub's mine, whose LevelPro is still the base 1.
  engine::DestroyImmediate(&user->gameObject());
  EXPECT_FALSE(hub->SwitchEffectType(3015, EffectType::BuildingProduce, 1002, 2));
  EXPECT_FALSE(hub->SwitchEffectType(5001, EffectType::TotalProducePro, 0, 2));
  EXPECT_FALSE(hub->SwitchEffectType(7300, EffectType::HierarchyLabel, 0, 2));
  EXPECT_EQ(hub->m_BuildingsConfig->GetBuildingInfosByID(1002)->LevelPro, 1);
}

}  // namespace
