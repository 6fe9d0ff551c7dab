/*
 * Checks the price the catalogue asks for a buff under the discounts in the player's state: nodes,
 * mine levels, worn boots and effect values. A price is normally the row's BuyCoin times the
 * factors for its kind, whereas nine fixed-time rows are priced from production and ignore the
 * discounts. The tests change the state and then ask again; the price follows without a new Calc.
 */
#include <gtest/gtest.h>

#include <set>

#include "buffs/BuffCatalogueFixture.h"

namespace {

class BuffPriceTest : public BuffCatalogueTest {
 protected:
  void SetUp() override {
    BuffCatalogueTest::SetUp();
    user->InitEffectDataValue();
    user->Calc();
  }
  double Price(int id) const { return catalogue->GetBuyCoin(id); }
  // The first row of the kind, in table order, outside the fixed-time rows.
  const BuffInfo& FirstOfType(BuffType type) const {
    for (int i = 0; i < catalogue->GetCount(); ++i) {
      const BuffInfo* row = catalogue->GetBuffsByIdx(i);
      // The fixed-time rows are passed over because their price does not come from BuyCoin, which
      // the callers multiply.
      if (row->Type == type && !kFixedTime.contains(row->ID)) return *row;
    }
    throw std::out_of_range("no buff of that kind");
  }
  void WearBoots(double attribute) {
    EquipmentData boots;
    boots.ID = "1_Boots";
    boots.Type = EquipmentType::Boots;
    boots.Attributes.Add(1, attribute);
    save().EquipmentDatas.insert_or_assign(EquipmentType::Boots, boots);
  }
  void SetEffect(EffectType type, double value) { user->SetEffectDataValue(type, 0, value); }

  inline static const std::set<int> kFixedTime = {70401, 70402, 70403, 70404, 70405, 70654, 70655, 70656, 70657};
};

TEST_F(BuffPriceTest, FixedTimeBuffsCostMinutesOfProductionWhateverTheDiscounts) {
  save().BuildingsProduceSum = 1000;
  BuyNode(7131);
  SetLevel(1001, 500);
  BuyNode(7097);
  WearBoots(0.1);
  SetEffect(EffectType::BuffTotalPricePro, 0.5);
  SetEffect(EffectType::CoordinationTotalPricePro, 0.5);
  struct Case {
    int id;
    double price;
  };
  // A production of 1000 gives 60000 for one minute, so the rows cost 1, 2, 4, 10 and 30 minutes
  // and then 10, 20, 30 and 40.
  const Case cases[] = {{70401, 60000},   {70402, 120000},  {70403, 240000},  {70404, 600000},  {70405, 1800000},
                        {70654, 600000},  {70655, 1200000}, {70656, 1800000}, {70657, 2400000}};
  for (const Case& c : cases) EXPECT_EQ(Price(c.id), c.price) << c.id;
}

TEST_F(BuffPriceTest, TheMinersNodeTakesOnePercentPerHundredLevelsOfMine1001) {
  const BuffInfo& row = FirstOfType(BuffType::Ordinary);
  EXPECT_EQ(Price(row.ID), row.BuyCoin) << "no discount without the node";
  BuyNode(7131);
  struct Case {
    int level;
    double factor;
  };
  // Whole hundreds count: 99 gives none, 250 gives 2 and so 0.98, and 9999 gives 99, which leaves
  // 0.01 of the price.
  const Case cases[] = {{99, 1}, {100, 0.99}, {250, 0.98}, {9999, 1 - 0.01 * 99}};
  for (const Case& c : cases) {
    SetLevel(1001, c.level);
    EXPECT_DOUBLE_EQ(Price(row.ID), row.BuyCoin * c.factor) << c.level;
  }
  // From level 10,000 nothing outside the fixed-time rows can be bought.
  for (int level : {10000, 12345}) {
    SetLevel(1001, level);
    // At level 10000 the hundred hundreds take off the full price, and 12345 has 123 of them, so
    // the check also allows a price below 0.
    EXPECT_LE(Price(row.ID), 0) << level;
    // Unlocked here and given gold beyond any need, so that the price alone can be what refuses
    // the purchase.
    save().BuffDatas.at(row.ID).S = InfoState::U;
    save().Coins.insert_or_assign(CoinType::GoldenCoin, 1e300);
    EXPECT_FALSE(user->BuyBuff(row.ID, true)) << level;
    EXPECT_EQ(State(row.ID), InfoState::U);
  }
}

TEST_F(BuffPriceTest, BootsAndTheShopFactorLowerEveryKindAndEachKindTakesItsOwnFactor) {
  WearBoots(0.1);
  SetEffect(EffectType::BuffTotalPricePro, 0.5);
  SetEffect(EffectType::CandlePricePro, 0.25);
  SetEffect(EffectType::CoordinationTotalPricePro, 0.75);
  // 0.5 * 0.9 = 0.45 applies to all five kinds. The candle then pays 0.45 * 0.25 = 0.1125,
  // coordination and special 0.45 * 0.75 = 0.3375 and, with node 7097, the biscuit 0.45 * 0.2 =
  // 0.09.
  const double shop = 0.5 * (1 - 0.1);
  const BuffInfo& ordinary = FirstOfType(BuffType::Ordinary);
  const BuffInfo& biscuit = FirstOfType(BuffType::Biscuit);
  const BuffInfo& candle = FirstOfType(BuffType::Candle);
  const BuffInfo& coordination = FirstOfType(BuffType::Coordination);
  const BuffInfo& special = FirstOfType(BuffType::Special);
  EXPECT_DOUBLE_EQ(Price(ordinary.ID), ordinary.BuyCoin * shop);
  EXPECT_DOUBLE_EQ(Price(biscuit.ID), biscuit.BuyCoin * shop) << "a biscuit costs its price without node 7097";
  EXPECT_DOUBLE_EQ(Price(candle.ID), candle.BuyCoin * shop * 0.25);
  EXPECT_DOUBLE_EQ(Price(coordination.ID), coordination.BuyCoin * shop * 0.75);
  EXPECT_DOUBLE_EQ(Price(special.ID), special.BuyCoin * shop * 0.75);
  BuyNode(7097);
  EXPECT_DOUBLE_EQ(Price(biscuit.ID), biscuit.BuyCoin * shop * 0.2);
  EXPECT_DOUBLE_EQ(Price(ordinary.ID), ordinary.BuyCoin * shop) << "the biscuit node lowers only biscuits";
}

TEST_F(BuffPriceTest, AnIdOutsideTheCatalogueCostsNothing) {
  EXPECT_EQ(Price(2999), 0);
  EXPECT_EQ(Price(71027), 0);
  // FirstOfType reads the table alone, so it still finds its row after the save is gone.
  user->SData.reset();
  EXPECT_EQ(Price(FirstOfType(BuffType::Ordinary).ID), 0) << "no price without a save";
}

}  // namespace
