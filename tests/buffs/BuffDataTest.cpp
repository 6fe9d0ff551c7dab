#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"

namespace {

constexpr int kOrdinary = 3001;
constexpr int kOrdinary2 = 3521;
constexpr int kSpecial = 99001;  // a row sold only by its feature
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
  }
  BuffData& Record(int id) { return user->SData->BuffDatas.at(id); }
  const std::vector<int>& Listed() const { return user->m_BuffShopList.GetBuffs(); }
  UserControl* user = nullptr;
};

TEST_F(BuffDataSetState, UnlockedBuffsAreListedUnlessSpecial) {
  struct Case {
    int id;
    InfoState from, to;
    bool listed;
  };
  const Case cases[] = {
      {kOrdinary, InfoState::N, InfoState::U, true},
      {kOrdinary, InfoState::B, InfoState::U, true},  // a bought buff handed back for sale
      {kOrdinary, InfoState::N, InfoState::B, false},
      {kOrdinary, InfoState::U, InfoState::N, false},
      {kSpecial, InfoState::N, InfoState::U, false},
      {kNotInCatalogue, InfoState::N, InfoState::U, false},
  };
  for (const Case& c : cases) {
    user->m_BuffShopList = BuffShopList();
    Record(c.id).S = c.from;
    Record(c.id).SetState(c.id, c.to);
    EXPECT_EQ(Record(c.id).GetState(), c.to) << c.id;
    EXPECT_EQ(user->m_BuffShopList.Contains(c.id), c.listed) << c.id;
  }
}

TEST_F(BuffDataSetState, ListKeepsOrderAndNoDuplicates) {
  Record(kOrdinary2).SetState(kOrdinary2, InfoState::U);
  Record(kOrdinary).SetState(kOrdinary, InfoState::U);
  Record(kOrdinary).SetState(kOrdinary, InfoState::U);  // unchanged: nothing happens
  user->m_BuffShopList.AddBuffs(kOrdinary2);            // already listed
  EXPECT_EQ(Listed(), (std::vector<int>{kOrdinary2, kOrdinary}));

  // The list takes only buffs whose saved record is U.
  user->m_BuffShopList = BuffShopList();
  user->m_BuffShopList.AddBuffs(kOrdinary);  // record still U: listed
  Record(kOrdinary2).S = InfoState::B;
  user->m_BuffShopList.AddBuffs(kOrdinary2);
  user->m_BuffShopList.AddBuffs(4001);  // no record
  EXPECT_EQ(Listed(), (std::vector<int>{kOrdinary}));
}

TEST(BuffDataWithoutPlayerState, StoresTheStateOnly) {
  engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  BuffData record;
  record.SetState(kOrdinary, InfoState::U);
  EXPECT_EQ(record.GetState(), InfoState::U);
}

}  // namespace
