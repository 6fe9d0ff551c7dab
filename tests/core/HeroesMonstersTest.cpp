/*
 * Checks what a kill yields in gold, experience and cards, how heroes are unlocked and worn, and
 * how their talents and level-ups reach production. Chance is removed by scripting engine::Random
 * before a call, with the values in the order the code draws them. The tests change the save and
 * the config rows in place, so a result depends on what was written just before. A mine's output
 * is ready only after FinishProduction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EconomyFixture.h"
#include "platform/engine/Random.h"
#include "ui/UiRootFixture.h"

namespace {

class HeroesMonstersTest : public EconomyTest {
 protected:
  // engine::Random is shared by the process, so values left in a script would be drawn by the next
  // test.
  void TearDown() override { engine::Random::ClearScript(); }
  // Dereferences the lookup, so it is only for forms that exist; the tests of missing forms call
  // the player state directly.
  MonsterStatisticsData& Form(int id, int idx) { return *user->GetMonsterStatisticsDataByID(id, idx); }
  // Gives write access to the loaded config row, so a test can set a form's Exp to the amount it
  // needs.
  MonsterFormInfo& FormRow(int id, int idx) { return hub->m_MonstersConfig->m_MonsterInfos.at(id).Forms.at(idx); }
  RolesData& Hero(int id) { return Save().RoleDatas.at(id); }
  // One kill's card drop with the draws given: the chance draw, then the card kind.
  void Drop(int id, int idx, float chance, int kind) {
    engine::Random::ScriptFloats({chance});
    engine::Random::ScriptInts({kind});
    user->KillMonsterToMonsterStatisticsData(id, idx);
    // A kill that drops no card may leave the kind draw unused; it must not serve as the next
    // kill's chance.
    engine::Random::ClearScript();
  }
};

TEST_F(HeroesMonstersTest, AKillPaysItsShareOfProductionAndAtLeastOne) {
  // No production yet: 1, and no gold card row for level 0 leaves it at 1.
  EXPECT_EQ(user->GetMonstersProduce(2001, 0), 1);
  EXPECT_EQ(user->SettlementMonstersCoin(2001, 0), 1);
  EXPECT_EQ(Gold(), 1);
  EXPECT_EQ(Save().MonsterDatas.at(2001).LCO, 1);

  // (1 + weapons 0.1 + shield 0.2) x P 1.1 x MonsterTotalProducePro 2 x 1000 a second
  //   x (MonsterProduce 0.05 + the form's 0.3) = 1001.
  Save().BuildingsProduceSum = 1000;
  Wear(EquipmentType::Weapons, 0.1);
  Wear(EquipmentType::Shield, 0.2);
  Save().MonsterDatas.at(2001).P = 1.1;
  SetEffect(EffectType::MonsterTotalProducePro, 2);
  SetEffect(EffectType::MonsterProduce, 0.05);
  EXPECT_DOUBLE_EQ(user->GetMonstersProduce(2001, 1), 1001);
  // Gold card level 2: 2 % more.
  Form(2001, 1).L2 = 2;
  SetGold(0);
  // The gold card counts in the settlement and not in GetMonstersProduce: 1001 x 1.02 = 1021.02.
  EXPECT_DOUBLE_EQ(user->SettlementMonstersCoin(2001, 1), 1001 * 1.02);
  EXPECT_DOUBLE_EQ(Gold(), 1001 * 1.02);

  EXPECT_EQ(user->GetMonstersProduce(2001, 3), 0) << "no such form";
  EXPECT_EQ(user->GetMonstersProduce(2006, 0), 0) << "no such monster";
  // Without a save record the pay is 0, not the minimum of 1.
  Save().MonsterDatas.erase(2002);
  EXPECT_EQ(user->SettlementMonstersCoin(2002, 0), 0) << "no record";
}

TEST_F(HeroesMonstersTest, ACardDropsWhenTheDrawIsWithinTheFormLevelsChance) {
  struct Case {
    int level;
    float draw;
    int kind;
    int expCards, coinCards;
  };
  // No row for level 0: a chance of 5; level 40 (Pro 100): 10.
  const Case cases[] = {{0, 5.0f, 49, 1, 0},  {0, 5.0f, 50, 0, 1},  {0, 5.01f, 1, 0, 0},
                        {0, 1.0f, 99, 0, 1},  {40, 10.0f, 1, 1, 0}, {40, 10.01f, 1, 0, 0}};
  // The chance includes its bound: at level 0 a draw of 5.0 drops a card and 5.01 does not. A kind
  // of 49 gives an experience card and 50 a gold card.
  for (const Case& c : cases) {
    MonsterStatisticsData& form = Form(2003, 1);
    form.L = c.level;
    form.C1 = form.C2 = 0;
    Drop(2003, 1, c.draw, c.kind);
    EXPECT_EQ(form.C1, c.expCards) << c.level << " " << c.draw << " " << c.kind;
    EXPECT_EQ(form.C2, c.coinCards) << c.level << " " << c.draw << " " << c.kind;
  }
}

TEST_F(HeroesMonstersTest, TheMimicNeverGetsCards) {
  for (int idx = 0; idx < 4; ++idx) {
    // A draw of 1.0 with kind 1 lies well within the chance and would give another monster an
    // experience card. The 99 below would do the same on the challenge's road.
    Drop(2010, idx, 1.0f, 1);
    engine::Random::ScriptInts({99});
    user->AddMonsterStatisticsDataCard({2010, idx, 5, 100}, 4);
    EXPECT_EQ(Form(2010, idx).C1 + Form(2010, idx).C2, 0) << idx;
  }
}

TEST_F(HeroesMonstersTest, ChallengeCardsAreExperienceCardsAboveFiftyAndGoldCardsOtherwise) {
  // 51 makes experience cards and 50 gold cards, so the sides are the other way round from a
  // kill's drop, where low draws give experience. The last argument is the number of cards.
  engine::Random::ScriptInts({51, 50});
  user->AddMonsterStatisticsDataCard({2002, 1, 5, 100}, 4);
  user->AddMonsterStatisticsDataCard({2002, 1, 5, 100}, 3);
  EXPECT_EQ(Form(2002, 1).C1, 4);
  EXPECT_EQ(Form(2002, 1).C2, 3);
  user->AddMonsterStatisticsDataCard({2002, 7, 5, 100}, 3);  // no such form: nothing
}

TEST_F(HeroesMonstersTest, ExperienceThatPassesTwoLevelsShowsOneToast) {
  user->SetSettingsByType(SettingType::Language, 2);
  CreateUIRoot();
  FormRow(2001, 0).Exp = 350;  // past the totals of level 1 (100) and 2 (300)
  EXPECT_EQ(user->AddPlayerExp(2001, 0), 350);
  EXPECT_EQ(Save().PlayerLevel, 2);
  EXPECT_EQ(StandingToasts(),
            (std::vector<Toast>{{"Congratulations on the upgraded character level", "Level: 2"}}));
  // Lets the first toast run out, so that the empty check below speaks for the second gain alone.
  runner.RunFor(2.1);
  FormRow(2001, 0).Exp = 10;
  user->AddPlayerExp(2001, 0);
  EXPECT_EQ(Save().PlayerLevel, 2);
  EXPECT_TRUE(StandingToasts().empty()) << "no new level, no toast";
  // The experience card: level 2 adds 2 %.
  Form(2001, 0).L1 = 2;
  EXPECT_DOUBLE_EQ(user->AddPlayerExp(2001, 0), 10.2);
  // 350 + 10 + 10.2 from the three gains.
  EXPECT_DOUBLE_EQ(Save().PlayerExp, 370.2);
  EXPECT_EQ(user->AddPlayerExp(2006, 0), 0);
  EXPECT_EQ(user->AddPlayerExp(2001, 5), 0);
}

TEST_F(HeroesMonstersTest, AnUnlockedFormIsDrawnWithEqualChance) {
  // After the recalculation only forms 0 to 2 of monster 2001 are unlocked.
  engine::Random::ScriptInts({2, 0});
  // The draw is an index into the unlocked forms, and the result is the monster's id times 100
  // plus the form: 2001 and form 2 give 200102.
  EXPECT_EQ(user->GetMonstersByRandom(), 200102);
  EXPECT_EQ(user->GetMonstersByRandom(), 200100);
  for (auto& [uid, form] : Save().MonsterStatisticsDatas) form.S = InfoState::N;
  // With no form unlocked the first record of the save is returned, so callers still get a form
  // that exists.
  EXPECT_EQ(user->GetMonstersByRandom(), Save().MonsterStatisticsDatas.begin()->first);
  Save().MonsterDatas.at(2003).K = 4;
  Save().MonsterDatas.at(2010).K = 2;
  EXPECT_EQ(user->GetMonstersKillNum(), 6);
}

TEST_F(HeroesMonstersTest, HeroStatesMoveFromLockedToOwnedToInUse) {
  EXPECT_TRUE(user->SetRolesUnlocked(103));
  EXPECT_FALSE(user->SetRolesUnlocked(103)) << "only a locked hero";
  EXPECT_FALSE(user->SetRolesUnlocked(111)) << "no record";
  EXPECT_TRUE(user->CheckRoleState(103));
  EXPECT_TRUE(user->SetRolesUse(103));
  EXPECT_EQ(Hero(103).State, InfoState::Use);
  // The hero worn until now goes back to owned, which leaves one in use.
  EXPECT_EQ(Hero(101).State, InfoState::U);
  EXPECT_EQ(Hero(104).State, InfoState::N) << "a locked hero stays locked";
  EXPECT_EQ(user->GetRoleUse(), 103);

  // A save with no hero in use wears its first hero.
  Hero(103).State = InfoState::U;
  // This getter also writes: it puts the first hero in use when it finds none, as the next check
  // shows.
  EXPECT_EQ(user->GetRoleUse(), 101);
  EXPECT_EQ(Hero(101).State, InfoState::Use);
}

TEST_F(HeroesMonstersTest, TalentsAddUpOverTheOwnedHeroesOfTheKind) {
  EXPECT_EQ(user->GetRoleAttByType(TalentType::Gold), 0);
  Hero(103).State = InfoState::U;   // gold 0.02
  Hero(104).State = InfoState::Use;  // gold 0.03
  Hero(107).State = InfoState::U;   // experience 3
  Hero(103).AL = 10;                // 10 % more
  // Attribute level 10 raises 0.02 to 0.022. The hero in use counts as owned too, so its 0.03 is
  // added.
  EXPECT_DOUBLE_EQ(user->GetRoleAttByType(TalentType::Gold), 0.022 + 0.03);
  EXPECT_EQ(user->GetRoleAttByType(TalentType::Exp), 3);
  EXPECT_EQ(user->GetRoleAttByType(TalentType::Att), 0) << "hero 110 is locked";
}

TEST_F(HeroesMonstersTest, QualityAndAttributeLevelUpsRestartProductionWhereTheyRaiseIt) {
  SetLevel(1002, 1);
  Hero(101).FT = 1000;
  Save().Ham = 1000;
  const RolesConfig& heroes = *hub->m_RolesConfig;
  Hero(101).QL = 0;
  ASSERT_TRUE(heroes.LvUpQuality(101));  // the row of quality 1 adds nothing
  FinishProduction();
  // Still 0 although the mine has a level: a quality that adds nothing does not start production
  // again.
  EXPECT_EQ(Mine(1002).CO, 0);
  Hero(101).QL = 12;
  ASSERT_TRUE(heroes.LvUpQuality(101));  // quality 13 adds 2 %
  FinishProduction();
  EXPECT_DOUBLE_EQ(Mine(1002).CO, 4 * 1.02);
  // Set back to 0 so that a restart can be seen; otherwise the 4.08 from the quality step would
  // pass the next check without one.
  Mine(1002).CO = 0;
  ASSERT_TRUE(heroes.LvUpAttribute(101));
  FinishProduction();
  EXPECT_DOUBLE_EQ(Mine(1002).CO, 4 * 1.02);
}

TEST_F(HeroesMonstersTest, TheChallengeOutputFollowsTheBossOfTheLevelBefore) {
  // At the lowest levels each output is 1.
  for (int level : {0, 1, 2}) {
    user->MatchOutput(level);
    EXPECT_EQ(Save().BluePotion2ProduceSum, 1) << level;
    EXPECT_EQ(Save().GreenPotion2ProduceSum, 1) << level;
    EXPECT_EQ(Save().HamProduceSum, 1) << level;
  }
  // Level 50: the boss of level 49 has (47 + 1.145^47) x 80 hit points.
  user->MatchOutput(50);
  // The exponent is the boss's level less 2. That makes about 50,206 hit points, so the green
  // potion output is 13.9 rounded up to 14.
  const double hp = (47 + std::pow(1.145, 47)) * 80;
  EXPECT_EQ(Save().BluePotion2ProduceSum, std::ceil(hp / 30));
  EXPECT_EQ(Save().GreenPotion2ProduceSum, std::ceil(hp / 3600));
  // Ham is also divided by 1.07^49, about 27.5, which brings it down to 61.
  EXPECT_EQ(Save().HamProduceSum, std::ceil(hp / 30 / std::pow(1.07, 49)));
}

}  // namespace
