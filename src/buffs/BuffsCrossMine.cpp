// Rows that tie two mines together. The eighteen coal bonds double coal and let
// the coal mine's level raise a later mine's output; the three sets of
// coordination rows raise a mine by 5% and a partner mine by 1% once a magic-book
// node is bought and both mines have reached a level. Every row has more than one
// condition, so each is a group of its own and unlocks independently.
#include <algorithm>
#include <array>
#include <string>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRow.h"
#include "buffs/BuffTexts.h"
#include "buffs/BuffsMineWords.h"

namespace {

using buffs::BreakChineseLine;
using buffs::Concat;
using buffs::JoinPieceForms;
using buffs::WholeNumber;

// ---- coal bonds ----------------------------------------------------------------

constexpr int kCoalMine = 1002;
constexpr int kCoalBonds = 18;
// Level of the bonded mine that unlocks a bond.
constexpr const char* kBondedMineLevel = "15";

// The grades with an English name of their own; the later ones are "Grade <k> coal".
constexpr std::array<const char*, 8> kFirstGradeNames = {"Primary coal",  "Secondary coal", "Class III coal",
                                                         "Grade IV coal", "Class V coal",   "Class VI coal",
                                                         "Grade VII coal", "Grade VIII coal"};

// 1 to 99 in Chinese numerals: 一, 十, 十八.
std::string ChineseNumeral(int n) {
  static constexpr std::array<const char*, 10> kDigits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  const std::string units = kDigits[static_cast<std::size_t>(n % 10)];
  if (n < 10) return units;
  return (n < 20 ? std::string() : kDigits[static_cast<std::size_t>(n / 10)]) + "十" + units;
}

std::string CoalBondName(int k) {
  const std::string grade = ChineseNumeral(k);
  const std::string english = k <= static_cast<int>(kFirstGradeNames.size())
                                  ? kFirstGradeNames[static_cast<std::size_t>(k - 1)]
                                  : "Grade " + std::to_string(k) + " coal";
  return JoinPieceForms({{grade, "级煤炭"}, {grade, "級煤炭"}, {english}});
}

// The bonded mine gains 1% output per k levels of the coal mine.
std::string CoalBondDesc(int k, const BuffMineWords& bonded) {
  const buffs::NumberText n = WholeNumber(k);
  return JoinPieceForms(
      {{BreakChineseLine(Concat({"煤炭生产力翻倍，每", n, "级煤炭为", bonded.simplified, "带来1%的产量加成"}))},
       {BreakChineseLine(Concat({"煤炭生產力翻倍，每", n, "級煤炭為", bonded.traditional, "帶來1%的產量加成"}))},
       {"Coals are twice as efficient. ", bonded.plural, " gain +1% output per ", n, " grade coal."}});
}

void CoalBondRow(BuffsConfig& config, int k) {
  const int bonded = kCoalMine + k;
  const buffs::NumberText coal = WholeNumber(kCoalMine);
  AddBuffRow(config, {.id = 4000 + k,
                      .type = BuffType::Ordinary,
                      .name = CoalBondName(k),
                      .effects = {{{EffectType::BuildingProduce, coal, "2"},
                                   {EffectType::MinerProduce, WholeNumber(bonded), WholeNumber(k)},
                                   {}}},
                      .conditions = {{{UnlockType::BuildingLevelUp, coal, "1"},
                                      {UnlockType::BuildingLevelUp, WholeNumber(bonded), kBondedMineLevel},
                                      {}}},
                      .desc = CoalBondDesc(k, MineWordsOf(bonded)),
                      .buyCoin = buffs::DecimalProduct("50", MineBasePrice(1001 + k))});
}

// ---- coordination ----------------------------------------------------------------

struct CoordinationSet {
  int firstId;
  int node;         // the magic-book node that opens the set
  const char* level;  // the level both mines must reach
  const char* priceFactor;  // times the base price of the higher-numbered mine
  const char* suffix;
  const char* suffixTraditional;  // null: the Traditional name repeats the Simplified one
  const char* suffixEnglish;
  bool foundationPartners;
};

const std::array<CoordinationSet, 3> kCoordinationSets = {{
    {4201, 7029, "15", "5E+5", "基础助力", "基礎助力", "foundation assistance", true},
    {4219, 7030, "75", "5E+11", "高级助力", "高級助力", "advanced assistance", false},
    {4237, 7332, "75", "1.5625E+42", "顶级助力", nullptr, "top assistance", false},
}};

struct Partners {
  int mine;
  int foundation;
  int later;  // the advanced and top sets
};

const std::array<Partners, 18> kPartners = {{
    {1003, 1012, 1007}, {1004, 1008, 1009}, {1005, 1013, 1012}, {1006, 1011, 1005}, {1007, 1011, 1013},
    {1008, 1010, 1003}, {1009, 1004, 1005}, {1010, 1004, 1006}, {1011, 1003, 1014}, {1012, 1009, 1014},
    {1013, 1006, 1010}, {1014, 1008, 1007}, {1015, 1004, 1013}, {1016, 1014, 1001}, {1017, 1002, 1015},
    {1018, 1011, 1016}, {1019, 1003, 1003}, {1020, 1007, 1010},
}};

std::string CoordinationName(const CoordinationSet& set, const BuffMineWords& mine) {
  if (!set.suffixTraditional)
    return JoinPieceForms(
        {{mine.simplified, set.suffix}, {mine.simplified, set.suffix}, {mine.english, " ", set.suffixEnglish}});
  return JoinPieceForms(
      {{mine.simplified, set.suffix}, {mine.traditional, set.suffixTraditional}, {mine.english, " ", set.suffixEnglish}});
}

std::string CoordinationDesc(const BuffMineWords& mine, const BuffMineWords& partner) {
  return JoinPieceForms(
      {{BreakChineseLine(Concat({mine.simplified, "产量加成5%，", partner.simplified, "产量加成1%。"}))},
       {BreakChineseLine(Concat({mine.traditional, "產量加成5%，", partner.traditional, "產量加成1%。"}))},
       {mine.plural, " are 5% more efficient.", partner.plural, " are 1% more efficient."}});
}

void CoordinationRow(BuffsConfig& config, const CoordinationSet& set, int idx) {
  const Partners& pair = kPartners[static_cast<std::size_t>(idx)];
  const int partner = set.foundationPartners ? pair.foundation : pair.later;
  const buffs::NumberText mine = WholeNumber(pair.mine);
  const buffs::NumberText other = WholeNumber(partner);
  AddBuffRow(config, {.id = set.firstId + idx,
                      .type = BuffType::Coordination,
                      .name = CoordinationName(set, MineWordsOf(pair.mine)),
                      .effects = {{{EffectType::BuildingProduce, mine, "1.05"},
                                   {EffectType::BuildingProduce, other, "1.01"},
                                   {}}},
                      .conditions = {{{UnlockType::BuyInheritID, WholeNumber(set.node), "1"},
                                      {UnlockType::BuildingLevelUp, mine, set.level},
                                      {UnlockType::BuildingLevelUp, other, set.level}}},
                      .desc = CoordinationDesc(MineWordsOf(pair.mine), MineWordsOf(partner)),
                      .buyCoin = buffs::DecimalProduct(set.priceFactor, MineBasePrice(std::max(pair.mine, partner)))});
}

}  // namespace

void BuffsConfig::InitCrossMineBuffs() {
  for (int k = 1; k <= kCoalBonds; ++k) CoalBondRow(*this, k);
  for (const CoordinationSet& set : kCoordinationSets)
    for (int idx = 0; idx < static_cast<int>(kPartners.size()); ++idx) CoordinationRow(*this, set, idx);
}
