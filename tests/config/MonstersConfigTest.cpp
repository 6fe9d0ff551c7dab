/*
 * Covers the monster species table: its rows and their forms, the texts built from them, the card
 * choice by flag, the tutorial pick and the factors that change at run time. Most tests read the
 * shared table from GameConfig, while the small-table test builds its own. Texts depend on the
 * language set just before the call, and random picks are made repeatable by scripting the draws.
 * One template runs the same checks on both species row types.
 */
#include <string>
#include <vector>

#include "config/MonsterBattleInfo.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Random.h"

namespace {

using MonstersConfigTest = PlayerStateTest;

const MonstersConfig& Monsters() { return *GameConfig::Instance->m_MonstersConfig; }

// Dereferences the lookup unchecked, so pass only ids that are in the table.
const MonsterInfo& Species(int id) { return *Monsters().GetMonsterInfosByID(id); }

TEST_F(MonstersConfigTest, SpeciesInTableOrderWithTheirForms) {
  struct Case {
    int id;
    std::size_t forms;
    const char* english;
    float height;
  };
  const Case cases[] = {{2001, 3, "Slime", 0.981f}, {2002, 4, "Zombie", 0.981f}, {2003, 3, "Bat", 1.5f},
                        {2004, 3, "Spider", 1.017f}, {2005, 2, "Ghost", 1.635f}, {2009, 3, "ORC", 0.985f},
                        {2010, 4, "Mimics", 0.991f}};
  // The size must match before the loop, which reaches rows by position and would otherwise run
  // past the end of a shorter table.
  ASSERT_EQ(Monsters().GetMonsterInfos().size(), std::size(cases));
  std::size_t position = 0;
  for (const auto& c : cases) {
    // Reads by position, not by id, so the order of the rows is tested too. The tutorial pick
    // depends on that order.
    const auto& [id, info] = *Monsters().GetMonsterInfos().AtIndex(static_cast<std::ptrdiff_t>(position++));
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(info.ID, c.id);
    EXPECT_EQ(info.Forms.size(), c.forms) << c.id;
    EXPECT_EQ(info.Name.at(2), c.english);
    EXPECT_EQ(info.height, c.height);
    EXPECT_EQ(info.monsterType, MonsterType::melee);
    // Each text carries three forms, one per language; index 2 is the English one.
    for (const auto& text : {info.Name, info.Desc, info.AccessDesc, info.AttributeDesc}) EXPECT_EQ(text.size(), 3u) << c.id;
  }
  EXPECT_EQ(Species(2009).buyCoin, 5.3e24);
  EXPECT_EQ(Species(2003).produceCoin, 243200000000.0);
}

// Forms are counted from 0, so form 1 is the second. Card names hold a single form here, unlike
// the three of the form's own name.
TEST_F(MonstersConfigTest, FormRowsCarryTheirNumbersTemplatesAndCards) {
  const MonsterFormInfo& slime1 = *Species(2001).GetMonsterFormInfo(1);
  EXPECT_EQ(slime1.Name, (std::vector<std::string>{"高级粘液怪", "高級粘液怪", "Senior Slime"}));
  EXPECT_DOUBLE_EQ(slime1.Exp, 1.1);
  EXPECT_DOUBLE_EQ(slime1.ProducePro, 0.30);
  EXPECT_EQ(slime1.goPath, "Prefabs/Monsters/PF Slime - Ice");
  EXPECT_EQ(slime1.NameExpCard, std::vector<std::string>{"粘液吞噬"});
  EXPECT_EQ(slime1.NameCoinCard, std::vector<std::string>{"粘液收割"});
  // The wooden mimic wears the iron template, as the table pairs them.
  const MonsterFormInfo& wooden = *Species(2010).GetMonsterFormInfo(1);
  EXPECT_EQ(wooden.Name.at(2), "Wooden Mimic");
  EXPECT_EQ(wooden.goPath, "Prefabs/Monsters/PF Mimic - Iron");
  EXPECT_EQ(wooden.Exp, 0);
  EXPECT_EQ(Species(2009).GetMonsterFormInfo(2)->Exp, 8);
  EXPECT_DOUBLE_EQ(Species(2009).GetMonsterFormInfo(2)->ProducePro, 0.65);
}

TEST_F(MonstersConfigTest, UidsAndMissingRows) {
  struct Case {
    int id, idx, uid;
  };
  // The uid is id x 100 + form index: 2002 and 3 give 200203.
  for (const auto& c : {Case{2002, 3, 200203}, Case{2010, 3, 201003}, Case{2001, 0, 200100}})
    EXPECT_EQ(MonstersConfig::GetUID(c.id, c.idx), c.uid);
  // Slime has three forms, so 2 is the last valid index, and both -1 and 3 give null instead of
  // failing.
  EXPECT_EQ(Species(2001).GetMonsterFormInfo(-1), nullptr);
  EXPECT_EQ(Species(2001).GetMonsterFormInfo(3), nullptr);
  EXPECT_NE(Species(2001).GetMonsterFormInfo(2), nullptr);
  // The ids are not continuous; 2006 lies in the gap between 2005 and 2009.
  EXPECT_EQ(Monsters().GetMonsterInfosByID(2006), nullptr);
}

// The walk starts at the second row and makes one draw per row; a draw below 30 takes the row, 30
// or more moves on. With {30, 29} it passes 2002 and takes 2003. Five refusals use up the rows
// from 2002 to 2009 and fall back to 2001.
TEST_F(MonstersConfigTest, TutorialPickWalksTheRowsWithScriptedDraws) {
  struct Case {
    std::vector<int> draws;
    int species;
  };
  const Case cases[] = {
      {{29}, 2002},
      {{30, 29}, 2003},
      {{99, 99, 1}, 2004},
      {{30, 30, 30, 29}, 2005},
      {{30, 30, 30, 30, 29}, 2009},
      {{30, 30, 30, 30, 30}, 2001},  // nobody taken: the first row; the mimic is never reached
  };
  for (const auto& c : cases) {
    std::vector<int> script = c.draws;
    script.push_back(77);  // must still be pending afterwards: no draw beyond the walk
    engine::Random::ScriptInts(script);
    EXPECT_EQ(Monsters().GetMonstersRandom2(), c.species) << c.draws.size() << " draws";
    // Reading the marker back proves that the pick used exactly its own draws, and it also empties
    // the script for the next case.
    EXPECT_EQ(engine::Random::Range(0, 100), 77) << c.draws.size() << " draws";
  }
}

// The pick draws for the rows between the first and the last, and with one or two rows there are
// none.
TEST_F(MonstersConfigTest, TutorialPickOnSmallTablesReturnsTheFirstRowWithoutDrawing) {
  for (int rows : {1, 2}) {
    MonstersConfig small;
    for (int i = 0; i < rows; ++i)
      small.InitMonsters(3001 + i, "甲`甲`A", "1", "0", "0", "0.1", "PF A", 1, MonsterType::melee, "", "", "", "", "", "");
    // A 1 would take a row if it were drawn, so both the result and the value still pending show
    // that no draw took place.
    engine::Random::ScriptInts({1});
    EXPECT_EQ(small.GetMonstersRandom2(), 3001) << rows << " rows";
    EXPECT_EQ(engine::Random::Range(0, 100), 1) << rows << " rows";
  }
}

// The Chinese texts hold placeholders that are filled from the form: Exp 1.1 is written as it is,
// and ProducePro 0.30 becomes 30%.
TEST_F(MonstersConfigTest, AttributeTextFillsTheFormNumbersInChinese) {
  SetLanguage(0);
  EXPECT_EQ(Species(2001).GetAttributeDesc(1),
            "EXP ：1.1\n击杀价值：粘液怪收益能力 x 矿山每秒产出\n基础收益能力：30%\n"
            "可通过购买魔法、角色装备、商店道具提升怪兽基础收益能力。\n可通过提升矿山每秒产出提高怪兽价值。");
  struct Case {
    int id, idx;
    const char* filled;
  };
  for (const auto& c : {Case{2002, 0, "EXP ：2\n击杀价值：僵尸怪"}, Case{2005, 1, "基础收益能力：55%\n"},
                        Case{2004, 2, "EXP ：4.8\n"}, Case{2009, 2, "基础收益能力：65%\n"}})
    EXPECT_NE(Species(c.id).GetAttributeDesc(c.idx).find(c.filled), std::string::npos) << c.id << "/" << c.idx;
  // rfind with position 0 matches only at the start, so this is a prefix test. The mimic's text
  // has nothing to fill in.
  EXPECT_EQ(Species(2010).GetAttributeDesc(2).rfind("EXP：0\n每秒产出：", 0), 0u) << "no placeholders";
}

// The English text has its numbers written in, so forms 1 and 2 of Slime give the same string
// although their own values differ.
TEST_F(MonstersConfigTest, AttributeTextInEnglishIsTheStoredText) {
  SetLanguage(2);
  const std::string slime =
      "EXP : 1 > 1.1\nKilling value: earning ability of Slime x mine output per second\nBasic earning ability: 25% > "
      "30%\nYou can improve the basic earning ability of monsters by purchasing magics, equipments and ungrades.\nYou "
      "can increase the monster value by increasing the output per second of the mine.";
  EXPECT_EQ(Species(2001).GetAttributeDesc(1), slime);
  EXPECT_EQ(Species(2001).GetAttributeDesc(2), slime);
  const std::string zombie = Species(2002).GetAttributeDesc(3);
  EXPECT_EQ(zombie.rfind("EXP : 2\nKilling value: earning ability of Zombie x", 0), 0u);
  EXPECT_NE(zombie.find("Basic earning ability: 35%\n"), std::string::npos);
}

TEST_F(MonstersConfigTest, CardFlagsSelectTheExperienceCardOnlyForItsOwnFlag) {
  const MonsterFormInfo& form = *Species(2001).GetMonsterFormInfo(0);
  ASSERT_NE(form.IconExpCard, nullptr);
  ASSERT_NE(form.IconCoinCard, nullptr);
  // The icon path is made of species id, form index and card flag.
  EXPECT_EQ(form.IconExpCard->path(), "Art/UnlockCard/2001_0_10000000");
  SetLanguage(0);
  struct Case {
    int flag;
    bool experience;
  };
  // Flag 0 is no card's flag and still gets the coin card: whatever is not the experience flag is
  // treated as coin.
  for (const auto& c : {Case{10000000, true}, Case{20000000, false}, Case{0, false}}) {
    EXPECT_EQ(form.GetNameCard(c.flag), c.experience ? "粘液融合" : "粘液祝福") << c.flag;
    EXPECT_EQ(form.GetIconCard(c.flag), c.experience ? form.IconExpCard : form.IconCoinCard) << c.flag;
    EXPECT_EQ(form.GetDescCard(c.flag, "粘液怪"),
              c.experience ? "粘液怪 的经验加成卡牌道具。解锁该怪兽后开启。\n可提高击杀粘液怪所获得的角色经验。"
                           : "粘液怪 的金币加成卡牌道具。解锁该怪兽后开启。\n可提高击杀粘液怪所获得的金币收益。")
        << c.flag;
  }
}

TEST_F(MonstersConfigTest, ClearProResetsTheRunTimeFactors) {
  // Taken as non-const because the test writes to the shared table.
  MonstersConfig& table = *GameConfig::Instance->m_MonstersConfig;
  MonsterInfo& slime = table.m_MonsterInfos.at(2001);
  slime.LevelPro = 4;
  slime.LevelProCount.Add(3001, 2);
  slime.BuyPro = 0.5;
  slime.BuyProCount.Add(3002, 0.5);
  table.ClearPro();
  // The factors return to 1, the neutral value for multiplying, and the records of their sources
  // are emptied with them.
  EXPECT_EQ(slime.LevelPro, 1);
  EXPECT_EQ(slime.BuyPro, 1);
  EXPECT_TRUE(slime.LevelProCount.empty());
  EXPECT_TRUE(slime.BuyProCount.empty());
}

// The species operations nothing calls yet, on a monster row and on the second
// species-row type, which behaves the same.
template <class Row>
void ExpectFactorsRecordTheirFirstSourceAndClear() {
  Row row;
  // The factor is the product of all calls, 2 x 2 x 0.5 = 2, while the record keeps one entry per
  // source id, hence a count of 2.
  row.SetLevelPro(3001, 2);
  row.SetLevelPro(3001, 2);
  row.SetLevelPro(3002, 0.5);
  EXPECT_EQ(row.GetLevelPro(), 2);
  EXPECT_EQ(row.GetLevelProCount(), 2) << "a repeated source multiplies again without a second record";
  EXPECT_EQ(row.DebugLevelProCount(), "id:3001,2.id:3002,0.5.");
  row.SetBuyPro(7001, 0.9);
  EXPECT_DOUBLE_EQ(row.GetBuyPro(), 0.9);
  EXPECT_EQ(row.GetBuyProCount(), 1);
  EXPECT_EQ(row.DebugBuyProCount(), "id:7001,0.9.");
  row.Clear();
  EXPECT_EQ(row.GetLevelPro(), 1);
  EXPECT_EQ(row.GetLevelProCount(), 0);
  EXPECT_EQ(row.DebugLevelProCount(), "");
  EXPECT_EQ(row.GetBuyPro(), 1);

  // The setters split the text at each backtick into one form per language, so with language 2 the
  // getters return the third piece.
  row.InitName("粘液怪`粘液怪`Slime");
  row.InitDesc("描述`描述`Desc");
  row.InitAccessDesc("获得`獲得`Access");
  row.InitAttributeDesc("EXP ：{0} {1}`EXP : {0}`EXP: 1");
  MonsterFormInfo form;
  form.InitName("初级粘液怪`初級粘液怪`Junior Slime");
  // A card name without a backtick has one form, which is returned in English as well.
  form.InitNameExpCard("粘液融合");
  form.InitNameCoinCard("粘液祝福");
  form.Exp = 1.1;
  form.ProducePro = 0.3;
  row.InitMonsterFormInfo(form);
  EXPECT_EQ(row.GetName(), "Slime");
  EXPECT_EQ(row.GetDesc(), "Desc");
  EXPECT_EQ(row.GetAccessDesc(), "Access");
  EXPECT_EQ(row.GetAttributeDesc(0), "EXP: 1");
  EXPECT_EQ(row.GetMonsterFormInfo(0)->GetName(), "Junior Slime");
  EXPECT_EQ(row.GetMonsterFormInfo(0)->GetNameCard(GameConfig::Instance->m_MonstersConfig->m_CardFlag1), "粘液融合");
  EXPECT_EQ(row.GetMonsterFormInfo(0)->GetNameCard(0), "粘液祝福");
  EXPECT_EQ(row.GetMonsterFormInfo(1), nullptr);
}

TEST_F(MonstersConfigTest, SpeciesFactorsAndTextSettersOfBothRowTypes) {
  // Has to come first, as the template expects the English forms.
  SetLanguage(2);
  ExpectFactorsRecordTheirFirstSourceAndClear<MonsterInfo>();
  ExpectFactorsRecordTheirFirstSourceAndClear<MonsterBattleInfo>();
}

}  // namespace
