// The equipment chests' stock and the piece a chest drew: chests that rewards, gift
// codes and bottle purchases hand over (against the local game server), a kind the
// save keeps no stock of, and selling or putting on the drawn piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/EquipmentConfig.h"
#include "core/EquipmentPieces.h"
#include "core/state/TSEvent.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/core/ChestHandOver.h"
#include "toolkit/ToolsManager.h"

namespace {

// Follows the chest counts in the save and the drawn piece held in Chests().Data. Stock comes in
// through a reward, a gift code or a purchase; the last two wait for the local server, so a test
// needs Answered() before it reads the count. The tests set the drawn piece by hand instead of
// opening a chest, then pass it to Sell or Assembling. SetUp loads Main because the counter is
// read from the top bar of the running scene.
class ChestStock : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games().Init();
    LoadMain();
  }
  int Stock(int kind) { return Save().ChestDatas.at(kind).Num; }
  static std::string Counter() {
    return TextAt(engine::GameObject::Find("UIControl/TopButtonBarView"), "Right/ButtonChest/Num");
  }
  MinGameChest& Chests() { return *Games().MinChest; }
};

TEST_F(ChestStock, RewardsGiftCodesAndPurchasesFillTheStockAndTheCounterFollows) {
  ASSERT_EQ(Stock(1), 5);
  ASSERT_EQ(Stock(2), 3);
  // The counter adds both kinds together: 5 + 3 = 8 here, 7 + 3 = 10 after the reward and 8 + 7 =
  // 15 after the purchases.
  ASSERT_NE(Counter().find("8"), std::string::npos) << Counter();

  GameConfig::Instance->ReceiveOther(RewardType::C, 2);
  EXPECT_EQ(Stock(1), 7) << "a chest reward is of the common kind";
  EXPECT_NE(Counter().find("10"), std::string::npos) << Counter();

  // The code is worth three chests of kind 2, which takes that stock from 3 to 6.
  ASSERT_TRUE(server->AddGiftCode({"RARE3", "Chest", "2", "3", 0}));
  user->GetSubmitCheck("RARE3");
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Stock(2), 6);

  // Six bottles pay for one chest of each kind with nothing left over. The first purchase is
  // answered before the second is sent.
  GiveBottles(6);
  user->BuyChestNum(2);
  ASSERT_TRUE(Answered());
  user->BuyChestNum(1);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Stock(2), 7);
  EXPECT_EQ(Stock(1), 8);
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_NE(Counter().find("15"), std::string::npos) << Counter();
}

TEST_F(ChestStock, AKindTheSaveKeepsNoStockOfChangesNothingAndMakesNoRecord) {
  smallgames::AddChest(3, 1);
  // The record is looked up with contains, because Stock uses at(), which throws for a missing
  // kind.
  EXPECT_FALSE(Save().ChestDatas.contains(3));
  Save().ChestDatas.erase(2);  // a save from elsewhere
  smallgames::AddChest(2, 4);
  EXPECT_FALSE(Save().ChestDatas.contains(2));
  EXPECT_EQ(Stock(1), 5);
  smallgames::AddChest(1, -1);
  EXPECT_EQ(Stock(1), 4) << "an opening takes one";
}

TEST_F(ChestStock, ABrokenDownPieceSellsForTenSecondsOfProduction) {
  // The game works this sum out itself while it runs, so no frame may pass before the sale. Ten
  // seconds of it are 123.5 * 10 = 1235.
  Save().BuildingsProduceSum = 123.5;
  const double gold = Save().Coins.at(CoinType::GoldenCoin);
  Chests().Sell();
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenCoin), gold) << "no piece drawn, nothing sold";
  EXPECT_TRUE(StandingToasts().empty());

  Chests().Data = MakePiece(EquipmentType::Helmet, 3, EquipmentQualityType::Blue, 0.05);
  Chests().Sell();
  EXPECT_DOUBLE_EQ(Save().Coins.at(CoinType::GoldenCoin) - gold, 1235);
  const std::string paid =
      GameConfig::Instance->m_TextConfig->GetText(TextType::Config142, ToolsManager::NumFormat(1235));
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::InformationTitle), paid}}));
  EXPECT_TRUE(Save().EquipmentDatas.at(EquipmentType::Helmet).ID.empty()) << "selling puts nothing on";
}

TEST_F(ChestStock, APiecePutOnTakesItsSlotMakesASetOfFourAndTellsTheListeners) {
  std::vector<std::string> events;
  engine::GameEventSubscription listening;
  // The listener writes to events by reference; events is declared before the subscription and so
  // is destroyed after it.
  listening.Start([&events](const engine::GameEvent& event) { events.push_back(event.EventName); });
  Chests().Assembling();
  EXPECT_TRUE(events.empty()) << "no piece drawn, nothing put on";

  const EquipmentType slots[] = {EquipmentType::Weapons, EquipmentType::Shield, EquipmentType::Helmet,
                                 EquipmentType::Armor};
  for (EquipmentType slot : slots) {
    // Each slot first wears a piece of level 2, so the comparison of IDs below can only hold if
    // the new piece of level 5 replaced it.
    Save().EquipmentDatas.insert_or_assign(slot, MakePiece(slot, 2, EquipmentQualityType::White, 0.01));
    Chests().Data = MakePiece(slot, 5, EquipmentQualityType::Gold, 0.2);
    Chests().Assembling();
    EXPECT_EQ(Save().EquipmentDatas.at(slot).ID, Chests().Data->ID) << "the piece worn before is dropped";
  }
  // The set's name joins the level and the quality that the four pieces share.
  EXPECT_EQ(Save().EquipmentSuitLevel, "5_Gold");
  // Counted by name, since the listener may be told of other events too. The call without a piece
  // added none, so four pieces give four.
  EXPECT_EQ(std::count(events.begin(), events.end(), "EquipmentChange"), 4);
  EXPECT_EQ(Chests().Data->ID, "5_Armor") << "the piece is kept after it was put on";
}

}  // namespace
