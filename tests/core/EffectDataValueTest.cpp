/*
 * Checks the table of effect values that the player state holds, one slot per effect kind. The
 * table is empty until InitEffectDataValue fills it with zeros; Clear then gives a slot the
 * neutral value of its kind, and add, set and multiply work on single slots. The event
 * subscription records what is raised on the way, since multiplying the buff price factor
 * announces itself while the other changes tried here are silent.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/state/TSEvent.h"
#include "platform/feedback/GameEventBus.h"

namespace {

// The most negative finite double, which a read returns when the slot is missing. It can't be
// mistaken for a slot that holds 0.
constexpr double kLowest = std::numeric_limits<double>::lowest();

class EffectDataValueTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    events.Start([this](const engine::GameEvent& e) { heard.push_back(e.EventName); });
  }
  static UserControl& User() { return *UserControl::Instance; }
  engine::GameEventSubscription events;
  std::vector<std::string> heard;
};

// InitEffectDataValue is left out on purpose: changes to missing slots must neither create them
// nor raise an event, not even for the buff price factor.
TEST_F(EffectDataValueTest, WithoutSlotsReadsLowestAndChangesNothing) {
  User().AddEffectDataValue(EffectType::MonsterProduce, 0, 1);
  User().SetEffectDataValue(EffectType::HierarchyLabel, 0, 5);
  User().MultEffectDataValue(EffectType::BuffTotalPricePro, 0, 0.9);
  EXPECT_EQ(User().GetEffectDataValue(EffectType::MonsterProduce), kLowest);
  EXPECT_EQ(User().GetEffectDataValue(EffectType::BuffTotalPricePro), kLowest);
  EXPECT_TRUE(User().EffectDataValue.empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(EffectDataValueTest, FreshSlotsAreTheFortyOneKindsInOrderAtZero) {
  User().InitEffectDataValue();
  ASSERT_EQ(User().EffectDataValue.size(), 41u);
  for (int kind = 0; kind <= 40; ++kind) {
    // Access by position checks the order of the table, which a lookup by kind would not. The key
    // and the kind stored in the slot must agree.
    const auto* entry = User().EffectDataValue.AtIndex(kind);
    EXPECT_EQ(static_cast<int>(entry->first), kind);
    EXPECT_EQ(static_cast<int>(entry->second.Type), kind);
    EXPECT_EQ(entry->second.Data, 0);
  }
}

TEST_F(EffectDataValueTest, ClearResetsEachKindByItsClass) {
  // Value after Clear of a slot holding 7, kinds 0 to 40: the markers keep 7.
  constexpr std::array<double, 41> kAfterClear = {
      7, 7,                                // Empty, A001
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // 2-11 special
      7,                                   // A002
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 13-24 multiplied
      1, 1, 1, 1, 1,                       // 25-29 multiplied
      7,                                   // A003
      0, 0, 0, 0, 0, 0, 0, 0,              // 31-38 set
      7, 7};                               // A004, End
  for (int kind = 0; kind <= 40; ++kind) {
    // Starting from 7, which is neither 0 nor 1, tells a reset slot from one that Clear leaves
    // alone.
    DataValue slot(static_cast<EffectType>(kind), 7);
    slot.Clear();
    EXPECT_EQ(slot.Data, kAfterClear[static_cast<std::size_t>(kind)]) << engine::EnumToName(slot.Type);
  }
}

TEST_F(EffectDataValueTest, AddMultiplyAndSetChangeOnlyTheirSlot) {
  User().InitEffectDataValue();
  // The two adds sum to 0.02, while of the two sets the later 6 replaces the 4. The source ids
  // differ and don't keep the contributions apart.
  User().AddEffectDataValue(EffectType::MonsterProduce, 3501, 0.01);
  User().AddEffectDataValue(EffectType::MonsterProduce, 3502, 0.01);
  User().SetEffectDataValue(EffectType::HierarchyLabel, 7300, 4);
  User().SetEffectDataValue(EffectType::HierarchyLabel, 7301, 6);
  User().MultEffectDataValue(EffectType::TotalProducePro, 7112, 2);  // 0 stays 0
  EXPECT_DOUBLE_EQ(User().GetEffectDataValue(EffectType::MonsterProduce), 0.02);
  EXPECT_EQ(User().GetEffectDataValue(EffectType::HierarchyLabel), 6);
  EXPECT_EQ(User().GetEffectDataValue(EffectType::TotalProducePro), 0);
  EXPECT_EQ(User().GetEffectDataValue(EffectType::HierarchyLabelBuilding), 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EffectDataValueTest, BuffPriceFactorRaisesItsEventAtEachMultiplication) {
  User().InitEffectDataValue();
  // A fresh slot holds 0 and would stay 0 under multiplication. Clear makes it 1, so the two
  // factors give 1 x 0.9 x 0.9 = 0.81.
  User().EffectDataValue.at(EffectType::BuffTotalPricePro).Clear();
  User().MultEffectDataValue(EffectType::BuffTotalPricePro, 5001, 0.9);
  EXPECT_EQ(heard, std::vector<std::string>{"buffTotalPriceChange"});  // delivered inside the call
  User().MultEffectDataValue(EffectType::BuffTotalPricePro, 5002, 0.9);
  EXPECT_DOUBLE_EQ(User().GetEffectDataValue(EffectType::BuffTotalPricePro), 0.81);
  EXPECT_EQ(heard.size(), 2u);
  // Adding or setting the same kind is silent.
  User().AddEffectDataValue(EffectType::BuffTotalPricePro, 0, 0.1);
  User().SetEffectDataValue(EffectType::BuffTotalPricePro, 0, 1);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
