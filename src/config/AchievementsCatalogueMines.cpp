// The three per-mine achievement groups: gold produced by one mine, one mine's
// level and one mine's quality. Their descriptions name the mine's material.
#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "config/AchievementRows.h"
#include "toolkit/TextConcat.h"

namespace achievementrows {

namespace {

constexpr int kFirstMine = 1001;
constexpr int kLastMine = 1020;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string IncomeDesc(const MineText& m, bool japanese) {
  if (m.mine == kFirstMine) return "矿工累计产出{0}金币`礦工累計產出{0}金幣`Gain {0} gold coins from Miners.`";
  return toolkit::Concat({m.hans, "产出{0}金币`", m.hant, "產出{0}金幣`Gain {0} gold coins from ", m.en, ".`",
                          japanese ? m.ja : "", japanese ? "の生産：{0}コイン`" : ""});
}

// The miners are counted; the other mines have levels ("class"), the first two
// of them written in lower case.
std::string LevelDesc(const MineText& m, bool singular) {
  if (m.mine == kFirstMine)
    return singular ? "拥有{0}个矿工`擁有{0}個礦工`Have {0} miner.`" : "拥有{0}个矿工`擁有{0}個礦工`Have {0} miners.`";
  const bool lowerCase = m.mine == 1002 || m.mine == 1003;
  const std::string lowered = lowerCase ? Lowercase(std::string(m.en)) : std::string();
  return toolkit::Concat({"拥有{0}级", m.hans, "`擁有{0}級", m.hant, "`", lowerCase ? "Have {0} class " : "Have {0} class  ",
                          lowerCase ? std::string_view(lowered) : m.en, ".`"});
}

std::string QualityDesc(const MineText& m, bool japanese) {
  return toolkit::Concat({m.hans, "品质达到{0}级`", m.hant, "品質達到{0}級`Reach level {0} ", m.en, ".`",
                          japanese ? m.ja : "", japanese ? "の品質が{0}レベルに達する`" : ""});
}

// ---- gold produced by one mine ----------------------------------------------

// Three sweeps over the mines, then a tail of rows for the diamond mine alone.
void IncomeRow(AchievementRows& rows, int id, int mine, int exponent, Reward reward) {
  constexpr NameForms kName{"{1}大亨 {0}", "{1}大亨 {0}", "{1} Tycoon {0}", "{1}の大富豪 {0}"};
  constexpr int kFirstJapaneseRow = 20187;
  const MineText& text = MineTextOf(mine);
  rows.Add(id, kName, UnlockType::BuildingByIDTotalGetCoin, Digits(mine), PowerOfTen(exponent),
           IncomeDesc(text, id >= kFirstJapaneseRow), reward, &text);
}

// ---- one mine's level --------------------------------------------------------

constexpr std::array<int, 14> kLevels{1, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650};

// The row id of each mine (1001 to 1020) at each level: the ids run in the order
// of the price of buying that many levels from level 0, cheapest first.
constexpr std::array<std::array<int, 14>, 20> kLevelRowIds{{
    {20201, 20205, 20212, 20221, 20232, 20247, 20263, 20280, 20299, 20319, 20339, 20359, 20379, 20399},
    {20202, 20207, 20214, 20223, 20236, 20251, 20267, 20285, 20305, 20324, 20344, 20364, 20384, 20404},
    {20203, 20209, 20217, 20227, 20241, 20256, 20273, 20292, 20311, 20331, 20351, 20371, 20391, 20411},
    {20204, 20211, 20220, 20231, 20245, 20261, 20278, 20297, 20317, 20337, 20357, 20377, 20397, 20417},
    {20206, 20215, 20224, 20237, 20252, 20268, 20286, 20306, 20325, 20345, 20365, 20385, 20405, 20423},
    {20208, 20218, 20228, 20242, 20257, 20274, 20293, 20312, 20332, 20352, 20372, 20392, 20412, 20429},
    {20210, 20222, 20233, 20248, 20264, 20281, 20300, 20320, 20340, 20360, 20380, 20400, 20419, 20435},
    {20213, 20226, 20239, 20254, 20271, 20290, 20309, 20329, 20349, 20369, 20389, 20409, 20427, 20442},
    {20216, 20230, 20244, 20259, 20277, 20295, 20315, 20335, 20355, 20375, 20395, 20415, 20432, 20446},
    {20219, 20235, 20250, 20266, 20284, 20304, 20323, 20343, 20363, 20383, 20403, 20422, 20438, 20451},
    {20225, 20240, 20255, 20272, 20291, 20310, 20330, 20350, 20370, 20390, 20410, 20428, 20443, 20455},
    {20229, 20246, 20262, 20279, 20298, 20318, 20338, 20358, 20378, 20398, 20418, 20434, 20448, 20459},
    {20234, 20253, 20269, 20287, 20307, 20326, 20346, 20366, 20386, 20406, 20424, 20439, 20452, 20462},
    {20238, 20258, 20276, 20294, 20314, 20334, 20354, 20374, 20394, 20414, 20431, 20445, 20457, 20466},
    {20243, 20265, 20282, 20301, 20321, 20341, 20361, 20381, 20401, 20420, 20436, 20449, 20460, 20468},
    {20249, 20270, 20289, 20308, 20328, 20348, 20368, 20388, 20408, 20426, 20441, 20454, 20464, 20471},
    {20260, 20283, 20303, 20322, 20342, 20362, 20382, 20402, 20421, 20437, 20450, 20461, 20469, 20474},
    {20275, 20296, 20316, 20336, 20356, 20376, 20396, 20416, 20433, 20447, 20458, 20467, 20473, 20477},
    {20288, 20313, 20333, 20353, 20373, 20393, 20413, 20430, 20444, 20456, 20465, 20472, 20476, 20479},
    {20302, 20327, 20347, 20367, 20387, 20407, 20425, 20440, 20453, 20463, 20470, 20475, 20478, 20480},
}};

constexpr int kFirstLevelRow = 20201;

struct LevelRow {
  int mine = 0;
  int level = 0;
};

// The id table read by id: the mine and level of every row from 20201 on. A gap
// or a repeated id in the table is a content error.
std::array<LevelRow, 280> LevelRowsById() {
  std::array<LevelRow, 280> byId{};
  for (int m = 0; m < 20; ++m)
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
      const auto slot = static_cast<std::size_t>(kLevelRowIds[static_cast<std::size_t>(m)][l] - kFirstLevelRow);
      if (slot >= byId.size() || byId[slot].mine != 0) throw std::logic_error("mine level achievement ids broken");
      byId[slot] = {kFirstMine + m, kLevels[l]};
    }
  return byId;
}

// ---- one mine's quality ------------------------------------------------------

// Rewards by mine, 1002 to 1020, in the first three sweeps.
constexpr std::array<Reward, 19> kQualityRewards{G60, G60, C5, G60, G60, C5, M2, G60, G60, C5,
                                                 G60, G60, C5, M2,  C5,  G60, G60, C5, M2};

Reward QualityReward(int sweep, int mine) {
  if (sweep == 3 && mine == 1012) return M2;
  if (sweep == 3 && mine > 1012) return G60;
  return kQualityRewards[static_cast<std::size_t>(mine - 1002)];
}

}  // namespace

void AddMineIncomeRows(AchievementRows& rows) {
  // Thresholds of mine 1001 by sweep, and of mine 1002 (one power higher per mine after it).
  constexpr int kMinerExponents[] = {17, 24, 33};
  constexpr int kCoalExponents[] = {14, 21, 28};
  for (int sweep = 0; sweep < 3; ++sweep)
    for (int mine = kFirstMine; mine <= kLastMine; ++mine) {
      const int id = 20107 + 20 * sweep + (mine - kFirstMine);
      const int exponent = mine == kFirstMine ? kMinerExponents[sweep] : kCoalExponents[sweep] + (mine - 1002);
      IncomeRow(rows, id, mine, exponent, id == 20166 ? M2 : CycleReward(1, id - 20107));
    }
  // Ids 20167 to 20172 are not used.
  for (int id = 20173; id <= 20194; ++id) IncomeRow(rows, id, kLastMine, 48 + 2 * (id - 20173), id % 2 ? G60 : M5);
}

void AddMineLevelRows(AchievementRows& rows) {
  constexpr NameForms kName{"{1} {0}级", "{1} {0}級", "{1} Level {0}"};
  const auto byId = LevelRowsById();
  for (int k = 0; k < static_cast<int>(byId.size()); ++k) {
    const int id = kFirstLevelRow + k;
    const LevelRow& row = byId[static_cast<std::size_t>(k)];
    const MineText& text = MineTextOf(row.mine);
    rows.Add(id, kName, UnlockType::BuildingLevelUp, Digits(row.mine), Count(row.level),
             LevelDesc(text, id == kFirstLevelRow), CycleReward(1, k), &text);
  }
}

void AddMineQualityRows(AchievementRows& rows) {
  constexpr NameForms kName{"{1}品质 {0}", "{1}品質 {0}", "{1} Quality {0}", "{1}の品質 {0}"};
  constexpr int kFirstJapaneseRow = 20667;
  // Four sweeps over mines 1002 to 1020 at qualities 10 to 40; the last ends after mine 1014.
  for (int sweep = 0; sweep < 4; ++sweep)
    for (int mine = 1002; mine <= (sweep == 3 ? 1014 : kLastMine); ++mine) {
      const int id = 20601 + 19 * sweep + (mine - 1002);
      const MineText& text = MineTextOf(mine);
      rows.Add(id, kName, UnlockType::QualityLevel, Digits(mine), Count(10 * (sweep + 1)),
               QualityDesc(text, id >= kFirstJapaneseRow), QualityReward(sweep, mine), &text);
    }
}

}  // namespace achievementrows
