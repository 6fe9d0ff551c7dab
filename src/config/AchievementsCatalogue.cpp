// The achievement catalogue: 813 rows in 26 groups, group after group in table
// order. Each group is written as its rule (thresholds, reward run, description)
// plus the rows that break it; the per-mine groups are in
// AchievementsCatalogueMines.cpp.
#include <cstddef>

#include "config/AchievementRows.h"
#include "config/AchievementsConfig.h"

using namespace achievementrows;

namespace {

// Files the login chain in two calls of the same kind, so all nine rows form one group. Row 18010
// stands apart for its thank-you text. The day counts must keep rising, from 1 to 199, because
// CheckAchievementUnlock stops a group at its first unmet row.
void LoginRows(AchievementRows& rows) {
  constexpr NameForms kName{"登录{0}天", "登錄{0}天", "{0}-Day Regular"};
  rows.Rows(kName, UnlockType::CumulativeLogin,
            "累计登录{0}天。感谢您体验我们的游戏！`累計登錄{0}天。感謝您體驗我們的遊戲！`"
            "Cumulative login {0} day. Thank you for playing our game!`",
            {{18010, 1, G180}});
  rows.Rows(kName, UnlockType::CumulativeLogin, "累计登录{0}天。`累計登錄{0}天。`Cumulative login {0} day.`",
            {{18011, 3, G300},
             {18012, 7, M2},
             {18013, 15, C10},
             {18014, 30, G300},
             {18015, 99, M10},
             {18016, 129, C10},
             {18017, 159, G300},
             {18018, 199, M10}});
}

// Builds the coin totals of one run as powers of ten in two id blocks: 20001 to 20046 reach
// exponent 69, and 23001 to 23025 carry on from 70 to 94 in the same group.
void GoldSumRows(AchievementRows& rows) {
  constexpr NameForms kName{"财富积累 {0}", "財富積累 {0}", "Fortune of {0}", "富の蓄積 {0}"};
  constexpr StaticText kDesc =
      "在一轮游戏中累计获得{0}个金币`在一輪遊戲中累計獲得{0}個金幣`Get {0} gold coins in one ascension.`";
  constexpr StaticText kDescJa =
      "在一轮游戏中累计获得{0}个金币`在一輪遊戲中累計獲得{0}個金幣`Get {0} gold coins in one ascension.`"
      "1回のゲームで合計{0}枚のコインを獲得しました。`";
  const auto add = [&](int id, int exponent, StaticText desc, Reward reward) {
    rows.Add(id, kName, UnlockType::GoldenSumCoin, "0", PowerOfTen(exponent), desc, reward);
  };
  // 20001-20012 take these powers; 20013-20046 the pairs 20 + 3k, 21 + 3k.
  std::vector<int> exponents{0, 3, 5, 6, 8, 9, 11, 12, 13, 15, 17, 18};
  // Adds 34 exponents to the 12 above, which makes 46 entries, one for each id from 20001 to
  // 20046. k = 0 gives 20 and 21, k = 1 gives 23 and 24, and k = 16 ends on 68 and 69, so 22, 25
  // and so on are passed over.
  for (int k = 0; k <= 16; ++k) exponents.insert(exponents.end(), {20 + 3 * k, 21 + 3 * k});
  for (int k = 0; k < static_cast<int>(exponents.size()); ++k) {
    const int id = 20001 + k;
    add(id, exponents[static_cast<std::size_t>(k)], kDesc, id == 20046 ? M2 : CycleReward(1, k));
  }
  for (int id = 23001; id <= 23025; ++id) {
    const Reward reward = id <= 23007 ? CycleReward(1, id - 23001) : FourStepReward(id - 23008);
    // The exponent comes straight from the id: 23001 - 22931 = 70 and 23025 - 22931 = 94. Rows
    // from 23018 on take the description with a fourth, Japanese form.
    add(id, id - 22931, id <= 23017 ? kDesc : kDescJa, reward);
  }
}

void ProductionRows(AchievementRows& rows) {
  constexpr NameForms kName{"产能 {0}", "產能 {0}", "Output of {0}", "生産力 {0}"};
  constexpr StaticText kDesc = "矿山每秒产出{0}金币`礦山每秒產出{0}金幣`The mine produces {0} gold coins per second.`";
  constexpr StaticText kDescJa =
      "矿山每秒产出{0}金币`礦山每秒產出{0}金幣`The mine produces {0} gold coins per second.`鉱山の毎秒生成コイン：{0}枚`";
  const auto add = [&](int id, int exponent, StaticText desc, Reward reward) {
    rows.Add(id, kName, UnlockType::SecondProduceCoin, "0", PowerOfTen(exponent), desc, reward);
  };
  // Every sixth power is left out: 0-4, 6-10, ..., 54.
  for (int k = 0; k <= 45; ++k) {
    const int id = 20047 + k;
    // The whole-number division adds one for every five rows passed: k = 4 gives 4, k = 5 gives 6,
    // k = 9 gives 10 and k = 45 gives 54. The exponents 5, 11, 17 and so on up to 53 therefore
    // have no row.
    add(id, k + k / 5, kDesc, id == 20092 ? M2 : CycleReward(1, k));
  }
  // Continues without a gap where the first block ended: 22001 - 21946 = 55, and 22038 gives 92.
  // The Japanese form starts at 22027.
  for (int id = 22001; id <= 22038; ++id) add(id, id - 21946, id <= 22026 ? kDesc : kDescJa, M10);
}

void MonsterGoldRows(AchievementRows& rows) {
  constexpr NameForms kName{"猎金 {0}", "獵金 {0}", "Bounty of {0}"};
  constexpr StaticText kDesc = "击杀怪兽累计获得{0}金币`擊殺怪獸累計獲得{0}金幣`Gain {0} gold coins from kill the monsters.`";
  // These rows repeat the threshold in Primary1.
  const auto add = [&](int id, int exponent, Reward reward) {
    const Threshold threshold = PowerOfTen(exponent);
    rows.Add(id, kName, UnlockType::KillMonstersGetCoin, threshold.number, threshold, kDesc, reward);
  };
  for (int k = 0; k <= 13; ++k) add(20093 + k, 3 + 2 * k, CycleReward(1, k));
  // The steps widen from two powers to three: the line above ends at exponent 29 with id 20106,
  // and this one runs from 32 to 92. Its first ten rows follow the cycle from step 5, the other
  // eleven give M10.
  for (int k = 0; k <= 20; ++k) add(21600 + k, 32 + 3 * k, k <= 9 ? CycleReward(5, k) : M10);
}

void TotalLevelRows(AchievementRows& rows) {
  constexpr StaticText kDesc = "拥有{0}个矿产`擁有{0}個礦產`Have at least {0} minerals.`";
  // Seven thresholds from 20481 use the ids up to 20487. LowestLevelRows starts at 20488, so an
  // eighth threshold here would collide with it.
  rows.CycleRun(20481, {"矿产总量 {0}", "礦產總量 {0}", "Mineral Hoard {0}"}, UnlockType::BuildingTotalLevelUp,
                kDesc, {100, 500, 1000, 2500, 5000, 7500, 10000}, 1);
  // The later rows have Simplified Chinese names only.
  const std::vector<long long> later{12500, 15000, 17500, 20000};
  for (int k = 0; k < 4; ++k)
    rows.Add(20503 + k, {"突破的矿产 {0}"}, UnlockType::BuildingTotalLevelUp, "0",
             Count(later[static_cast<std::size_t>(k)]), kDesc, FourStepReward(k));
}

void LowestLevelRows(AchievementRows& rows) {
  constexpr NameForms kName{"均衡发展 {0}", "均衡發展 {0}", "Balanced Growth {0}"};
  constexpr StaticText kDesc = "所有矿产至少拥有{0}个`所有礦產至少擁有{0}個`Have at least {0} of every mineral.`";
  // Range includes its upper end: 100 to 1050 by 50 is 20 values, 23 with the first three. That
  // matches the 15 ids up to 20502 and the 8 from 20507 to 20514.
  const std::vector<long long> thresholds = Join({{1, 25, 50}, Range(100, 1050, 50)});
  // 20488-20502, then 20507-20514.
  for (std::size_t k = 0; k < thresholds.size(); ++k) {
    // k = 14 still gives 20502 (threshold 650), while k = 15 jumps to 20507 (threshold 700). The
    // ids between belong to TotalLevelRows.
    const int id = k < 15 ? 20488 + static_cast<int>(k) : 20507 + static_cast<int>(k) - 15;
    const Reward reward = id <= 20501 ? CycleReward(1, static_cast<int>(k)) : M5;
    rows.Add(id, kName, UnlockType::BuildingLowestLevel, "0", Count(thresholds[k]), kDesc, reward);
  }
}

void BuffRows(AchievementRows& rows) {
  constexpr NameForms kName{"收藏家 {0}", "收藏家 {0}", "Collector {0}"};
  constexpr StaticText kDesc = "购买{0}个商店道具`購買{0}個商店道具`Purchase {0} upgrades.`";
  rows.CycleRun(20701, kName, UnlockType::BuffsNum, kDesc, {20, 50, 100, 200, 300, 400, 500}, 1);
  int id = 20708;
  for (long long threshold : Range(600, 1300, 100))
    rows.Add(id++, kName, UnlockType::BuffsNum, "0", Count(threshold), kDesc, M5);
}

// Files two separate chains, eyes and mimics. Row 20838 must keep its place by threshold and not
// by id: behind 20808 it would wait for 7777 eyes, since the unlock pass goes through a group in
// filing order and stops at the first failure.
void EyeAndMimicRows(AchievementRows& rows) {
  // 20838 (2777 eyes) stands before 20808 (7777).
  rows.Rows({"恶魔之眼 {0}", "惡魔之眼 {0}", "Eye Catcher {0}"}, UnlockType::ClickGoldenCookiesNum,
            "点击{0}个恶魔之眼`點擊{0}個惡魔之眼`Click {0} monster eyes.`",
            {{20803, 1, CycleReward(1, 0)},
             {20804, 7, CycleReward(1, 1)},
             {20805, 27, CycleReward(1, 2)},
             {20806, 77, CycleReward(1, 3)},
             {20807, 777, CycleReward(1, 4)},
             {20838, 2777, CycleReward(1, 5)},
             {20808, 7777, CycleReward(1, 6)}});
  constexpr NameForms kMimics{"宝箱怪猎人 {0}", "寶箱怪獵人 {0}", "Mimic Hunter {0}"};
  rows.Rows(kMimics, UnlockType::ClickMimicNum, "点击{0}个宝箱怪`點擊{0}個寶箱怪`Burst {0} mimic.`", {{20809, 1, G60}});
  rows.Rows(kMimics, UnlockType::ClickMimicNum, "点击{0}个宝箱怪`點擊{0}個寶箱怪`Burst {0} mimics.`",
            {{20810, 50, G60}, {20811, 200, C5}, {20812, 300, M5}, {20813, 500, M5}});
}

void SeasonRows(AchievementRows& rows) {
  rows.Rows({"年菜大厨 {0}", "年菜大廚 {0}", "Feast Chef {0}"}, UnlockType::ChristmaLevel,
            "制作{0}道年菜`製作{0}道年菜`Make {0} New Year dishes.`", {{20822, 7, G60}, {20823, 15, G60}});
  rows.Rows({"中秋礼物 {0}", "中秋禮物 {0}", "Moon Gifts {0}"}, UnlockType::BuyEggs,
            "购买{0}个中秋礼物`購買{0}個中秋禮物`Purchase {0} Mid-Autumn Festival gift.`",
            {{20827, 1, G60}, {20828, 7, G60}, {20829, 14, C5}, {20830, 20, M2}});
}

void MagicBookRows(AchievementRows& rows) {
  constexpr NameForms kCircle{"魔法阵 {0}", "魔法陣 {0}", "Magic Circle {0}"};
  rows.Rows(kCircle, UnlockType::MagicStartNum, "启动魔法阵{0}次`啟動魔法陣{0}次`Start the  magic circle {0} time.`",
            {{20832, 1, G60}});
  rows.Rows(kCircle, UnlockType::MagicStartNum, "启动魔法阵{0}次`啟動魔法陣{0}次`Start the  magic circle {0} times.`",
            {{20833, 10, G60}, {20834, 100, C5}});
  // One group with ids from two blocks: 24001 can follow 20836 because the order of filing decides
  // the chain, and the thresholds keep rising from 100 to 350.
  rows.Rows({"魔法收藏 {0}", "魔法收藏 {0}", "Magic Keeper {0}", "魔法の守り手 {0}"}, UnlockType::InheritsNum,
            "拥有{0}个魔法`擁有{0}個魔法`Have {0} magic.`{0}個の魔法を所持する`",
            {{20835, 100, G60}, {20836, 200, M5}, {24001, 250, G60}, {24002, 300, M10}, {24003, 350, G60}});
}

void ChallengeRows(AchievementRows& rows) {
  const Reward rewards[] = {G60, C5, M2};
  int k = 0;
  for (long long level : Range(50, 600, 50)) {
    // Twelve levels give ids 20851 to 20862, and k % 3 repeats the three rewards: level 50 pays
    // G60, 100 pays C5, 150 pays M2 and 200 pays G60 again.
    rows.Add(20851 + k, {"挑战者 {0}", "挑戰者 {0}", "Challenger {0}"}, UnlockType::BattleLevel, "0",
             Count(level), "英雄挑战通过{0}关`英雄挑战通过{0}关`Hero Challenge Passed {0} Level", rewards[k % 3]);
    ++k;
  }
}

// The arcade groups: each a run of rows whose rewards follow the cycle from step 5.
void ArcadeRows(AchievementRows& rows) {
  // Totals shared by TessmoveSum, SmashOutSum and TwinBallsSum, so a change here moves three
  // chains. FifteenPuzlzeSum has its own list, each value half of the one here.
  const std::vector<long long> sums{200, 400, 800, 1600, 2000, 2500, 5000, 6000, 8000, 10000};
  rows.CycleRun(20900, {"推方块高手 {0}", "推方塊高手 {0}", "Block Pusher {0}"}, UnlockType::TessmoveNum,
                "推方块一局获得{0}个魔法碎片`推方塊一局獲得{0}個魔法碎片`"
                "In a game of pushing blocks, I obtained {0} magic fragments.`",
                Join({{10, 50}, Range(100, 800, 50)}), 5);
  rows.CycleRun(21000, {"推方块老手 {0}", "推方塊老手 {0}", "Block Veteran {0}"}, UnlockType::TessmoveSum,
                "推方块累计获得{0}个魔法碎片`推方塊累計獲得{0}個魔法碎片`"
                "In total, I have obtained {0} magic fragments by pushing blocks.`",
                sums, 5);
  rows.CycleRun(21100, {"粉碎高手 {0}", "粉碎高手 {0}", "Crusher {0}"}, UnlockType::SmashOutNum,
                "粉碎机一局获得{0}个积分`粉碎機一局獲得{0}個積分`Crusher gains {0} points in one round`",
                Join({{10, 50}, Range(100, 800, 100)}), 5);
  rows.CycleRun(21200, {"粉碎老手 {0}", "粉碎老手 {0}", "Crusher Veteran {0}"}, UnlockType::SmashOutSum,
                "粉碎机累计获得{0}个积分`粉碎機累計獲得{0}個積分`The grinder has accumulated {0} points`", sums, 5);
  // Range gives ten values, 15 to 60, which take ids 21300 to 21309. The next group starts at
  // 21310, so there is no room for another threshold: the repeated id would be refused as a
  // content error.
  rows.CycleRun(21300, {"华容道高手 {0}", "華容道高手 {0}", "Slider {0}"}, UnlockType::FifteenPuzlzeNum,
                "数字华容道一局获得{0}个积分`數字華容道一局獲得{0}個積分`"
                "In a game of Number Huarong Road, you can earn {0} points in one round.`",
                Range(15, 60, 5), 5);
  rows.CycleRun(21310, {"华容道老手 {0}", "華容道老手 {0}", "Slider Veteran {0}"},
                UnlockType::FifteenPuzlzeSum,
                "数字华容道累计获得{0}个积分`數字華容道累計獲得{0}個積分`"
                "The cumulative total of points earned in Number Huarong Road is {0}.`",
                {100, 200, 400, 800, 1000, 1250, 2500, 3000, 4000, 5000}, 5);
  rows.CycleRun(21400, {"双球高手 {0}", "雙球高手 {0}", "Twin Ball Ace {0}"}, UnlockType::TwinBallsNum,
                "双球穿越一局获得{0}个积分`雙球穿越一局獲得{0}個積分`Double ball crossing one game to obtain {0} points`",
                Join({{10, 25, 50}, Range(100, 400, 50)}), 5);
  rows.CycleRun(21410, {"双球老手 {0}", "雙球老手 {0}", "Twin Ball Veteran {0}"}, UnlockType::TwinBallsSum,
                "双球穿越累计获得{0}个积分`雙球穿越累計獲得{0}個積分`Accumulated {0} points obtained through double ball "
                "crossing`",
                sums, 5);
}

void ChestRows(AchievementRows& rows) {
  constexpr NameForms kName{"开箱达人 {0}", "開箱達人 {0}", "Chest Opener {0}"};
  constexpr StaticText kDesc =
      "累计开启{0}个初级或高级宝箱`累計開啟{0}個初級或高級寶箱`Accumulated {0} beginner or advanced treasure chests opened`";
  // Five rows follow the cycle from step 3 and end at 21504. The three M5 rows below continue the
  // same group, so the chain runs from 1 to 5000 chests.
  rows.CycleRun(21500, kName, UnlockType::OpenChestNum, kDesc, {1, 10, 100, 500, 1000}, 3);
  rows.Rows(kName, UnlockType::OpenChestNum, kDesc, {{21505, 2000, M5}, {21506, 3000, M5}, {21507, 5000, M5}});
}

}  // namespace

// Fills the table by running the group builders in a fixed order. That order is data: it decides
// the positions seen by GetAchTypeByIdx and GetAchByIdx, and the order in which
// CheckAchievementUnlock visits the groups. A second run on the same config would throw on the
// first repeated id.
void AchievementsConfig::InitRows() {
  // Wait and StopWaiting enclose the building of the rows, during which InitAchievements takes
  // each icon from m_Icons.Now. Init calls LookUpIcons afterwards to set them all again.
  m_Icons.Wait();
  // Room for the rows below at once (a count that drifts only costs a regrowth).
  constexpr std::size_t kRows = 813;
  m_AchievementIDs.reserve(kRows);
  AchievementRows rows(*this);
  LoginRows(rows);
  GoldSumRows(rows);
  ProductionRows(rows);
  MonsterGoldRows(rows);
  AddMineIncomeRows(rows);
  AddMineLevelRows(rows);
  TotalLevelRows(rows);
  LowestLevelRows(rows);
  AddMineQualityRows(rows);
  BuffRows(rows);
  EyeAndMimicRows(rows);
  SeasonRows(rows);
  MagicBookRows(rows);
  ChallengeRows(rows);
  ArcadeRows(rows);
  ChestRows(rows);
  m_Icons.StopWaiting();
}
