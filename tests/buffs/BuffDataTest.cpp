/*
 * Checks how a change of a buff's saved state reaches the shop's list. SetState stores the new
 * state in the record and, when that becomes U, the shop lists the buff, provided that it has a
 * table row and is not Special. SetUp builds the table hub first, then the player with its
 * records, then the shop. Writing S directly changes the record alone, which the tests use to
 * prepare a state without touching the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"
#include "ui/BuffsView.h"
#include "ui/UiRootFixture.h"

namespace {

constexpr int kOrdinary = 3001;
constexpr int kOrdinary2 = 3521;
constexpr int kSpecial = 99001;  // a row sold only by its feature
// Has a saved record but no table row, so the shop cannot list it even in state U.
constexpr int kNotInCatalogue = 3000;

class BuffDataSetState : public testing::Test {
 protected:
  void SetUp() override {
    auto* hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    hub->m_BuffsConfig->InitBuffs(kSpecial, BuffType::Special, "研究`研究`Study", EffectType::Empty, "0", "0",
                                  EffectType::Empty, "0", "0", EffectType::Empty, "0", "0",
                                  UnlockType::UnlockedFunction, "0", "0", UnlockType::Empty, "0", "0",
                                  UnlockType::Empty, "0", "0", "研究`研究`Study", "1", 0, 0);
    user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    user->SData = std::make_unique<SavedData>();
    for (int id : {kOrdinary, kOrdinary2, kSpecial, kNotInCatalogue}) user->SData->BuffDatas.Add(id);
    shop = CreateUIRoot({ViewType::BuffsView})->GetBuffsView();
  }
  BuffData& Record(int id) { return user->SData->BuffDatas.at(id); }
  // The buffs the shop lists, cheapest first (all these cost the same: in the order listed).
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : shop->GetContentDic()) ids.push_back(id);
    return ids;
  }
  bool IsListed(int id) const { return shop->GetContentDic().contains(id); }
  UserControl* user = nullptr;
  BuffsView* shop = nullptr;
};

TEST_F(BuffDataSetState, UnlockedBuffsAreListedUnlessSpecial) {
  struct Case {
    int id;
    InfoState from, to;
    bool listed;
  };
  // The list is emptied before each case, so a false here means that the change added nothing, not
  // that it took something away.
  const Case cases[] = {
      {kOrdinary, InfoState::N, InfoState::U, true},
      {kOrdinary, InfoState::B, InfoState::U, true},  // a bought buff handed back for sale
      {kOrdinary, InfoState::N, InfoState::B, false},
      {kOrdinary, InfoState::U, InfoState::N, false},
      {kSpecial, InfoState::N, InfoState::U, false},
      {kNotInCatalogue, InfoState::N, InfoState::U, false},
  };
  for (const Case& c : cases) {
    shop->m_ContentDic.clear();
    // Setting a start of U through SetState would list the buff before the change under test.
    Record(c.id).S = c.from;
    Record(c.id).SetState(c.id, c.to);
    EXPECT_EQ(Record(c.id).GetState(), c.to) << c.id;
    EXPECT_EQ(IsListed(c.id), c.listed) << c.id;
  }
}

TEST_F(BuffDataSetState, ListKeepsOrderAndNoDuplicates) {
  // The higher id goes in first, so the expected 3521, 3001 shows that equal prices keep the order
  // of listing, not of ids.
  Record(kOrdinary2).SetState(kOrdinary2, InfoState::U);
  Record(kOrdinary).SetState(kOrdinary, InfoState::U);
  Record(kOrdinary).SetState(kOrdinary, InfoState::U);  // unchanged: nothing happens
  shop->AddBuffs(kOrdinary2);                           // already listed
  EXPECT_EQ(Listed(), (std::vector<int>{kOrdinary2, kOrdinary}));

  // The list takes only buffs whose saved record is U.
  shop->m_ContentDic.clear();
  shop->AddBuffs(kOrdinary);  // record still U: listed
  Record(kOrdinary2).S = InfoState::B;
  shop->AddBuffs(kOrdinary2);
  shop->AddBuffs(4001);  // no record
  EXPECT_EQ(Listed(), (std::vector<int>{kOrdinary}));
}

TEST(BuffDataWithoutShop, StoresTheStateOnly) {
  engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  // A bare record, with no player and no shop, so SetState has to manage when there is nobody to
  // tell.
  BuffData record;
  record.SetState(kOrdinary, InfoState::U);
  EXPECT_EQ(record.GetState(), InfoState::U);
}

}  // namespace
