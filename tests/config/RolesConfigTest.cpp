/*
 * Checks the hero table and the rules built on it: costs and limits of the three kinds of upgrade,
 * attributes computed from a hero's record, positions opened by challenge progress, and the
 * rewards of a challenge. The tests write levels and stocks straight into the save, call the
 * config, and read the save back, because the upgrades take their cost from the save and raise the
 * record there. Random factors and picks are scripted where an exact result is expected. The last
 * test covers the battle attributes of monsters and hero cards.
 */
#include <cmath>
#include <vector>

#include "config/AttributeData.h"
#include "config/RewardListData.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Random.h"
#include "ui/UiRootFixture.h"

namespace {

const RolesConfig& Roles() { return *GameConfig::Instance->m_RolesConfig; }

// A save holding one hero record per table row, as a new game makes them:
// 101 in use, 102 owned, the others locked, all at level 1.
class RolesConfigTest : public PlayerStateTest {
 protected:
  // The base set-up has to run first, since the records are added to the save and the ids come
  // from the config.
  void SetUp() override {
    PlayerStateTest::SetUp();
    for (const auto& [id, info] : Roles().GetRoleInfos()) {
      RolesData record;
      record.State = id == 101 ? InfoState::Use : id == 102 ? InfoState::U : InfoState::N;
      Save().RoleDatas.Add(id, record);
    }
  }
  static SavedData& Save() { return *UserControl::Instance->SData; }
  // Returns the record itself, so the tests change the save through it.
  static RolesData& Hero(int id) { return Save().RoleDatas.at(id); }
};

TEST_F(RolesConfigTest, TenHeroesAndTheQualityBands) {
  struct Case {
    int id;
    TalentType type;
    double typePro;
  };
  const Case heroes[] = {{101, TalentType::Empty, 0}, {102, TalentType::Empty, 0}, {103, TalentType::Gold, 0.02},
                         {104, TalentType::Gold, 0.03}, {105, TalentType::Gold, 0.04}, {106, TalentType::Gold, 0.05},
                         {107, TalentType::Exp, 3},    {108, TalentType::Gold, 0.06}, {109, TalentType::Exp, 4},
                         {110, TalentType::Att, 2}};
  ASSERT_EQ(Roles().GetRoleInfos().size(), std::size(heroes));
  std::ptrdiff_t position = 0;
  for (const auto& c : heroes) {
    const RolesInfo& info = Roles().GetRoleInfos().AtIndex(position++)->second;
    EXPECT_EQ(info.ID, c.id);
    EXPECT_EQ(info.type, c.type) << c.id;
    EXPECT_EQ(info.typePro, c.typePro) << c.id;
    // Hero 107 has a single name form where the others have three.
    EXPECT_EQ(info.name.size(), c.id == 107 ? 1u : 3u) << c.id;
    EXPECT_EQ(info.channelDesc.size(), 1u) << c.id;
  }
  EXPECT_EQ(Roles().GetRoleInfosByID(110)->CharacterTemplatePath, "Prefabs/Roles/Character Preset/PF Quillane - Maid2");

  struct Quality {
    int level, pro, sumPro;
  };
  // SumPro is the running total of Pro. Levels 13 to 18 add 2 each and reach 12, level 19 adds 3
  // for 15, level 24 ends that band at 30, and level 36 reaches 84.
  const Quality qualities[] = {{0, 0, 0},   {12, 0, 0},   {13, 2, 2},   {18, 2, 12}, {19, 3, 15},
                               {24, 3, 30}, {25, 4, 34},  {30, 4, 54},  {31, 5, 59}, {36, 5, 84}};
  EXPECT_EQ(Roles().m_RoleQualityInfo.size(), 37u);
  for (const auto& c : qualities) {
    const RoleQualityInfo* row = Roles().GetRoleQualityInfoByLv(c.level);
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->QL, c.level);
    EXPECT_EQ(row->Pro, c.pro) << c.level;
    EXPECT_EQ(row->SumPro, c.sumPro) << c.level;
  }
  EXPECT_EQ(Roles().GetRoleQualityInfoByLv(37), nullptr);
}

TEST_F(RolesConfigTest, LevelUpCostsBlueOrAtBreakthroughsGreenPotions) {
  struct Case {
    int level;
    double blue, green;  // stocks before
    bool done;
    double blueAfter, greenAfter;
  };
  // The refused rows hold plenty of the other potion, which shows that it cannot stand in for the
  // missing one and that a refusal leaves both stocks alone.
  const Case cases[] = {
      {9, 68, 0, true, 0, 0},      // floor(1.07^8 x 40) = 68 blue; no green needed
      {9, 67, 100, false, 67, 100},
      {10, 0, 9, true, 0, 0},      // breakthrough: floor(1.07^9 x 5) = 9 green; no blue needed
      {10, 100, 8, false, 100, 8},
      {11, 78, 0, true, 0, 0},     // floor(1.07^10 x 40) = 78 blue
      {25, 0, 25, true, 0, 0},     // breakthrough again: 25 green
  };
  for (const auto& c : cases) {
    Hero(103).L = c.level;
    Save().BluePotion2 = c.blue;
    Save().GreenPotion2 = c.green;
    EXPECT_EQ(Roles().LvUp(103), c.done) << c.level;
    EXPECT_EQ(Hero(103).L, c.done ? c.level + 1 : c.level);
    EXPECT_EQ(Save().BluePotion2, c.blueAfter) << c.level;
    EXPECT_EQ(Save().GreenPotion2, c.greenAfter) << c.level;
  }
  EXPECT_FALSE(Roles().LvUp(111)) << "no such hero";
}

TEST_F(RolesConfigTest, BreakthroughLevelsAndTheLevelMultiplier) {
  // The breakthrough levels are 10 and the multiples of 25.
  for (int level : {10, 25, 50, 75, 100, 250}) EXPECT_TRUE(RolesConfig::GetRoleLevelUpNode(level)) << level;
  for (int level : {1, 9, 11, 24, 26, 101}) EXPECT_FALSE(RolesConfig::GetRoleLevelUpNode(level)) << level;
  struct Case {
    int level;
    double multiplier;
  };
  // The multiplier changes on the level after a breakthrough, not on it: 25 still has 2 and 26 has
  // 4. It goes from 512 at level 225 to 4096 at 226, and is then four times larger at 251, 276 and
  // 301.
  const Case cases[] = {{1, 1},     {10, 1},     {11, 2},     {25, 2},      {26, 4},      {50, 4},
                        {51, 8},    {225, 512},  {226, 4096}, {250, 4096},  {251, 16384}, {275, 16384},
                        {276, 65536}, {301, 262144}};
  for (const auto& c : cases) EXPECT_EQ(RolesConfig::GetRoleLevelUpNode2(c.level), c.multiplier) << c.level;
  // The displayed step is 2 up to level 200 and 4 from level 201 on.
  for (int level : {10, 200}) EXPECT_EQ(RolesConfig::GetRoleLevelUpNodeShow(level), 2) << level;
  for (int level : {201, 225, 250}) EXPECT_EQ(RolesConfig::GetRoleLevelUpNodeShow(level), 4) << level;
}

TEST_F(RolesConfigTest, AttributesFromTheHeroRecord) {
  struct Case {
    int id, level, quality, attributeLevel;
    AttributeDataType type;
    double value;
  };
  // Attack is base x level x level multiplier x 1.1 per quality level x (1 + attribute level /
  // 100). Quality 2 gives 1.21 and attribute level 50 gives 1.5. Talent grows with the attribute
  // level too: 0.03 x 1.01 = 0.0303 for hero 104.
  const Case cases[] = {
      {101, 1, 0, 0, AttributeDataType::AttackMin, 16},
      {101, 1, 0, 0, AttributeDataType::HP, 96},
      {101, 1, 0, 0, AttributeDataType::Defense, 3},
      {101, 11, 0, 0, AttributeDataType::AttackMin, 352},           // 16 x 11 x multiplier 2
      {101, 1, 2, 50, AttributeDataType::AttackMin, 29.04},         // 1.5 x 1.21 x 16
      {101, 1, 1, 0, AttributeDataType::Defense, 3.3},              // 1.1 x 3, rounded to 5 decimals
      {110, 1, 0, 0, AttributeDataType::Talent, 2},
      {103, 1, 0, 50, AttributeDataType::Talent, 0.03},
      {104, 1, 0, 1, AttributeDataType::Talent, 0.0303},
  };
  for (const auto& c : cases) {
    // All three levels are set for each case, because the records keep their values from one case
    // to the next.
    Hero(c.id).L = c.level;
    Hero(c.id).QL = c.quality;
    Hero(c.id).AL = c.attributeLevel;
    EXPECT_EQ(Roles().ComputeAttributeRole(c.id, c.type, 1), c.value)
        << c.id << " " << engine::EnumToName(c.type) << " at level " << c.level;
  }
  EXPECT_EQ(Roles().ComputeAttributeRole(111, AttributeDataType::AttackMin, 1), 0) << "no such hero";
}

TEST_F(RolesConfigTest, MaximumAttackIsSharedAmongTheMonstersAndVariesUpToAFifth) {
  struct Case {
    float factor;
    int monsters;
    double attack;
  };
  // The base attack of 16 is multiplied by the drawn factor and divided by the number of monsters:
  // 16 x 1.1 / 2 = 8.8.
  for (const auto& c : {Case{1.0f, 1, 16}, Case{1.2f, 1, 19.2}, Case{1.0f, 4, 4}, Case{1.1f, 2, 8.8}}) {
    engine::Random::ScriptFloats({c.factor});
    AttributeData card;
    EXPECT_EQ(card.GetAttackMax(101, c.monsters), c.attack) << c.factor << " / " << c.monsters;
  }
  // With the scripted factors used up, the factor is random, and the result must stay between 16
  // and 16 x 1.2 = 19.2.
  for (int i = 0; i < 50; ++i) {
    const double attack = Roles().ComputeAttributeRole(101, AttributeDataType::AttackMax, 1);
    EXPECT_GE(attack, 16);
    EXPECT_LE(attack, 19.2);
  }
}

TEST_F(RolesConfigTest, QualityCostsAndTheCapAt35) {
  struct Cost {
    int quality, fragments;
  };
  // The cost is five times higher every six quality levels, from 8 up to 25000. The samples are
  // the first and last level of each band.
  for (const auto& c : {Cost{0, 8}, Cost{5, 8}, Cost{6, 40}, Cost{11, 40}, Cost{12, 200}, Cost{17, 200},
                        Cost{18, 1000}, Cost{23, 1000}, Cost{24, 5000}, Cost{29, 5000}, Cost{30, 25000},
                        Cost{34, 25000}}) {
    Hero(101).QL = c.quality;
    EXPECT_EQ(Roles().GetLvUpQualityNum(101), c.fragments) << c.quality;
  }
  struct Case {
    int quality, fragments;
    bool done;
    int fragmentsAfter;
  };
  // At 35 even a million fragments are refused and kept, although the quality table goes on to 36.
  // At 12 the upgrade takes 200 of 250 and leaves 50.
  for (const auto& c : {Case{34, 25000, true, 0}, Case{35, 1000000, false, 1000000}, Case{12, 199, false, 199},
                        Case{12, 250, true, 50}}) {
    Hero(101).QL = c.quality;
    Hero(101).FT = c.fragments;
    EXPECT_EQ(Roles().LvUpQuality(101), c.done) << c.quality;
    EXPECT_EQ(Hero(101).QL, c.done ? c.quality + 1 : c.quality);
    EXPECT_EQ(Hero(101).FT, c.fragmentsAfter) << c.quality;
  }
  Roles().AddLvUpQualityNum(102, 7);
  EXPECT_EQ(Hero(102).FT, 7);
}

TEST_F(RolesConfigTest, PotionAndHamGrantsAddTheirWholePart) {
  Roles().AddLvUpNum(1, 10.9);
  // Each grant is cut to its whole part before it is added: 3.5 gives 3, and the next grant of 1
  // makes 4.
  Roles().AddLvUpNum(2, 3.5);
  Roles().AddLvUpNum(0, 1);
  Roles().AddLvUpAttributeNum(7.99);
  EXPECT_EQ(Save().BluePotion2, 10);
  EXPECT_EQ(Save().GreenPotion2, 4) << "every flag but 1 grants green potions";
  EXPECT_EQ(Save().Ham, 7);

  RolesInfo hero;
  hero.InitName("女战士`女戰士`Female warrior");
  hero.InitChannelDesc("描述");
  SetLanguage(2);
  EXPECT_EQ(hero.GetName(), "Female warrior");
  // A description with one form is shown in English as well.
  EXPECT_EQ(hero.GetChannelDesc(), "描述");
}

TEST_F(RolesConfigTest, AttributeLevelCostsHamUpTo150) {
  // The sampled costs equal floor(100 x 1.5^(level - 1)): level 0 gives 66 and level 10 gives
  // 3844.
  for (const auto& [level, ham] : std::vector<std::pair<int, double>>{{0, 66}, {1, 100}, {2, 150}, {10, 3844}}) {
    Hero(101).AL = level;
    EXPECT_EQ(Roles().GetLvUpAttributeNum(101), ham) << level;
  }
  struct Case {
    int attributeLevel;
    double ham;
    bool done;
    double hamAfter;
  };
  for (const auto& c : {Case{0, 0, false, 0}, Case{150, 0, false, 0}, Case{150, 1e9, false, 1e9},
                        Case{2, 149, false, 149}, Case{2, 150, true, 0}, Case{149, 1e30, true, 1e30}}) {
    Hero(101).AL = c.attributeLevel;
    Save().Ham = c.ham;
    // Read before the upgrade, because the cost depends on the attribute level that the upgrade
    // raises.
    const double cost = Roles().GetLvUpAttributeNum(101);
    EXPECT_EQ(Roles().LvUpAttribute(101), c.done) << c.attributeLevel << " / " << c.ham;
    EXPECT_EQ(Hero(101).AL, c.done ? c.attributeLevel + 1 : c.attributeLevel);
    // A successful row is compared with its stock less the cost, so the hamAfter column counts for
    // refused rows only.
    EXPECT_EQ(Save().Ham, c.done ? c.ham - cost : c.hamAfter);
  }
}

TEST_F(RolesConfigTest, RefusalsForAShortStockShowTheirToastAndCapsRefuseSilently) {
  // The toasts need a UI root to appear in.
  CreateUIRoot();
  struct Case {
    const char* what;
    void (*prepare)(RolesData&, SavedData&);
    bool (RolesConfig::*upgrade)(int) const;
    const char* toast;  // null: refused without a message
  };
  // Attribute level 150 appears twice because the stock is checked before the cap: without ham the
  // ham message is shown, with enough ham the refusal is silent.
  const Case cases[] = {
      {"blue short", [](RolesData& h, SavedData& s) { h.L = 9; s.BluePotion2 = 67; }, &RolesConfig::LvUp,
       "升级失败，蓝瓶不足！"},
      {"green short at a breakthrough", [](RolesData& h, SavedData& s) { h.L = 10; s.BluePotion2 = 1e9; },
       &RolesConfig::LvUp, "突破失败，绿瓶不足！"},
      {"fragments short", [](RolesData& h, SavedData&) { h.QL = 12; h.FT = 199; }, &RolesConfig::LvUpQuality,
       "英雄碎片不足！"},
      {"highest quality", [](RolesData& h, SavedData&) { h.QL = 35; h.FT = 1000000; }, &RolesConfig::LvUpQuality,
       nullptr},
      {"no ham at the highest attribute level", [](RolesData& h, SavedData&) { h.AL = 150; },
       &RolesConfig::LvUpAttribute, "火腿不足！"},
      {"highest attribute level", [](RolesData& h, SavedData& s) { h.AL = 150; s.Ham = 1e9; },
       &RolesConfig::LvUpAttribute, nullptr},
      {"ham short", [](RolesData& h, SavedData& s) { h.AL = 2; s.Ham = 149; }, &RolesConfig::LvUpAttribute,
       "火腿不足！"},
  };
  for (const auto& c : cases) {
    // Starts from a fresh record and empty stocks, so that prepare sets everything that matters to
    // the case.
    Hero(101) = RolesData();
    Hero(101).State = InfoState::Use;
    Save().BluePotion2 = Save().GreenPotion2 = Save().Ham = 0;
    c.prepare(Hero(101), Save());
    // Toasts of earlier cases may still be standing, so the list is copied before the call and the
    // new message is expected at its end.
    std::vector<Toast> expected = StandingToasts();
    if (c.toast) expected.push_back({"错误提示", c.toast});
    EXPECT_FALSE((Roles().*c.upgrade)(101)) << c.what;
    EXPECT_EQ(StandingToasts(), expected) << c.what;
  }
}

TEST_F(RolesConfigTest, OpenPositionsFollowTheChallengeLevel) {
  struct Case {
    int challengeLevel, lastOpen;
  };
  // Returns the last open position, counted from 0: one position below level 3, two from level 3,
  // all ten from level 10.
  for (const auto& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{9, 1}, Case{10, 9}, Case{970, 9}}) {
    Save().BattleDatas.L = c.challengeLevel;
    EXPECT_EQ(RolesConfig::GetUlockNode(), c.lastOpen) << c.challengeLevel;
  }
  struct Opens {
    int position, level;
  };
  // The reverse question, the level at which a position opens. Position 10 is past the last and
  // gives 0.
  for (const auto& c : {Opens{0, 3}, Opens{1, 3}, Opens{2, 10}, Opens{9, 10}, Opens{10, 0}})
    EXPECT_EQ(RolesConfig::GetUlock(c.position), c.level) << c.position;
}

TEST_F(RolesConfigTest, CombatPowerAndRewardHeroCountOnlyOwnedHeroesAtOpenPositions) {
  Hero(103).State = InfoState::U;
  Hero(103).L = 2;  // 32
  Hero(102).L = 3;  // 48
  struct Case {
    int challengeLevel;
    double combat;
    std::vector<int> candidates;
  };
  // Hero 101 adds 16, 102 at level 3 adds 48 and 103 at level 2 adds 32. At level 10 all positions
  // are open, but the locked heroes from 104 on add nothing and are not candidates.
  const Case cases[] = {{2, 16, {101}}, {3, 16 + 48, {101, 102}}, {10, 16 + 48 + 32, {101, 102, 103}}};
  for (const auto& c : cases) {
    Save().BattleDatas.L = c.challengeLevel;
    Roles().CombatAttNum();
    EXPECT_EQ(Save().CombatAttNum, c.combat) << c.challengeLevel;
    EXPECT_EQ(RolesConfig::OpenOwnedRoles(), c.candidates) << c.challengeLevel;
    // The draw is an index into the candidates, so size - 1 picks the last one.
    engine::Random::ScriptInts({static_cast<int>(c.candidates.size()) - 1});
    EXPECT_EQ(UserControl::Instance->GetRoleDatasByRandom(), c.candidates.back()) << c.challengeLevel;
  }
  // Nobody owned at the open position: the fragments still go to hero 101.
  Save().BattleDatas.L = 1;
  Hero(101).State = InfoState::N;
  EXPECT_EQ(UserControl::Instance->GetRoleDatasByRandom(), 101);
}

TEST_F(RolesConfigTest, ChallengeRewardByLevel) {
  struct Case {
    int level;
    double blue, green, ham;
    int fragments;
  };
  // Level 1 has fixed amounts of its own. After that blue is the boss HP divided by 3 and rounded
  // up, 80 / 3 giving 27 at level 2, and fragments are 2 for each started ten levels, so 4 at
  // level 11.
  const Case cases[] = {{1, 200, 50, 3, 2},   {2, 27, 1, 24, 2},     {10, 293, 3, 149, 2},
                        {11, 331, 3, 157, 4}, {50, 19007, 159, 646, 10}};
  // Stays at 5 for all cases: the amounts come from the level passed to InitData, while the row
  // and the hero come from the saved level.
  Save().BattleDatas.L = 5;
  Hero(102).State = InfoState::N;  // 101 is then the one owned hero at an open position
  for (const auto& c : cases) {
    RewardListData reward;
    reward.InitData(c.level);
    EXPECT_EQ(reward.lanping, c.blue) << c.level;
    EXPECT_EQ(reward.lvping, c.green) << c.level;
    EXPECT_EQ(reward.huotui, c.ham) << c.level;
    EXPECT_EQ(reward.mofaping, 5);
    EXPECT_EQ(reward.role_num, c.fragments) << c.level;
    EXPECT_EQ(reward.monster_num, c.fragments) << c.level;
    EXPECT_EQ(reward.role_id, 101);
    EXPECT_EQ(reward.info, GameConfig::Instance->m_MonstersBattleConfig->m_BattleInfoInfos.Get(5))
        << "the row of the saved level";
  }
}

TEST_F(RolesConfigTest, ChallengeRewardPastTheLastLevelHasNoRowAndNoCards) {
  // The lookup ends at 970, so the saved level 971 finds no row and there is no monster to give
  // cards for. The hero fragments and potions need no row and follow the formula: 98 started tens
  // x 2 = 196.
  Save().BattleDatas.L = 971;
  RewardListData reward;
  reward.InitData(971);
  EXPECT_EQ(reward.info, nullptr);
  EXPECT_EQ(reward.monster_num, 0);
  EXPECT_EQ(reward.role_num, 196);
  EXPECT_EQ(reward.lanping, std::ceil(MonstersBattleConfig::GetBossHP(971) / 3));
}

TEST_F(RolesConfigTest, BattleAttributesOfMonstersAndHeroCards) {
  AttributeData monster;
  monster.Init(2001);
  EXPECT_EQ(monster.HP, 100);
  // Set by hand to show that AddHP also clears the defense.
  monster.Defense = 7;
  monster.AddHP(500);
  EXPECT_EQ(monster.HP, 500);
  EXPECT_EQ(monster.Defense, 0);
  monster.AddHP(20);
  EXPECT_EQ(monster.HP, 20) << "replaced, not added";

  AttributeData card;
  card.HP = 5;
  card.Defense = 6;
  // Init leaves the values alone for hero id 105, but resets them to 100 and 0 for 1001, as it
  // sets 100 HP for monster 2001.
  card.Init(105);
  EXPECT_EQ(card.HP, 5);
  EXPECT_EQ(card.Defense, 6);
  card.Init(1001);
  EXPECT_EQ(card.HP, 100);
  EXPECT_EQ(card.Defense, 0);
}

}  // namespace
