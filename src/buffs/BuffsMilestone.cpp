// Rows that unlock on player-wide milestones: the total-level drinks and snacks
// (sum of all mine levels), the candles (achievements reached), the kill-gold
// swords (gold from monster kills) and the monster eyes (golden coins clicked).
// Each family is one shared group, so it unlocks front to back in the order
// given here; the monster eyes stand after the total-production rows.
#include <array>
#include <string>
#include <string_view>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRow.h"
#include "buffs/BuffTexts.h"

namespace {

// ---- total level ---------------------------------------------------------------

// Mines are 10% more efficient from the given sum of all mine levels on.
void TotalLevelRow(BuffsConfig& config, int id, StaticText name, int levelSum, const char* price) {
  // Whether the name has a Japanese form decides whether the description gets one too, so both
  // texts of a row offer the same languages. Rows 4401 to 4419 have three forms, 4420 to 4427
  // four.
  AddBuffRow(config, {.id = id,
                      .type = BuffType::Biscuit,
                      .name = name,
                      .effects = {{{EffectType::BuildingTotalProducePro, "0", "1.1"}, {}, {}}},
                      .conditions = {{{UnlockType::BuildingTotalLevelUp, "0", buffs::WholeNumber(levelSum)}, {}, {}}},
                      .desc = buffs::MinesMoreEfficient(10, buffs::HasJapaneseForm(name)),
                      .buyCoin = price});
}

// In level order; 4412 stands between 4416 and 4417.
void InitTotalLevelRows(BuffsConfig& c) {
  // Up to row 4411 each step adds 50 levels and multiplies the price by 1000. Both columns rise
  // through the whole list, so keep a new row in its place by level.
  TotalLevelRow(c, 4401, "矿泉水`礦泉水`Mineral water", 100, "1E+29");
  TotalLevelRow(c, 4402, "橘子水`橘子水`Orange juice", 150, "1E+32");
  TotalLevelRow(c, 4403, "葡萄水`葡萄水`Grape water", 200, "1E+35");
  TotalLevelRow(c, 4404, "清爽汽水`清爽汽水`Refreshing soda", 250, "1E+38");
  TotalLevelRow(c, 4405, "葡萄汽水`葡萄汽水`Grape soda", 300, "1E+41");
  TotalLevelRow(c, 4406, "苹果汽水`蘋果汽水`Apple soda", 350, "1E+44");
  TotalLevelRow(c, 4407, "橘子汽水`橘子汽水`Orange soda", 400, "1E+47");
  TotalLevelRow(c, 4408, "原味薯角`原味薯角`Original potato horn", 450, "1E+50");
  TotalLevelRow(c, 4409, "巧克力薯角`巧克力薯角`Chocolate potato horn", 500, "1E+53");
  TotalLevelRow(c, 4410, "原味薯片`原味薯片`Original potato chips", 550, "1E+56");
  TotalLevelRow(c, 4411, "意大利红烩薯片`意大利红烩薯片`Italian Braised Potato Chips", 600, "1E+59");
  // From here the thresholds are only 10 levels apart and the price grows by 5 and by 2 in turn:
  // 1E+60, 5E+60, 1E+61, 5E+61.
  TotalLevelRow(c, 4413, "恶魔慕斯`惡魔慕斯`Demon Mousse", 610, "1E+60");
  TotalLevelRow(c, 4414, "恶魔饭团`惡魔飯團`Devil Rice", 620, "5E+60");
  TotalLevelRow(c, 4415, "恶魔鸡腿`惡魔雞腿`Demon Chicken Leg", 630, "1E+61");
  TotalLevelRow(c, 4416, "恶魔甜品`惡魔甜品`Demon Dessert", 640, "5E+61");
  // Sorting the list by id would put this 650-level row ahead of the 610-level one, and in a group
  // that unlocks front to back it would hold up the rows behind it.
  TotalLevelRow(c, 4412, "黄瓜薯片`黃瓜薯片`Cucumber potato chips", 650, "1E+62");
  TotalLevelRow(c, 4417, "恶魔蛋糕`惡魔蛋糕`Demon Cake", 660, "5E+62");
  TotalLevelRow(c, 4418, "恶魔汤`惡魔湯`Demon Soup", 670, "1E+63");
  TotalLevelRow(c, 4419, "甜心汤`甜心湯`Sweetheart Soup", 680, "5E+63");
  // The first row with a fourth, Japanese name form. The thresholds return to steps of 50 levels
  // from 700 on.
  TotalLevelRow(c, 4420, "深渊面条`深淵麵條`Abyssal Noodles`深淵の麺", 700, "1E+65");
  TotalLevelRow(c, 4421, "虚空面包`虛空麵包`Void Bread`虚無のパン", 750, "5E+66");
  TotalLevelRow(c, 4422, "邪髓卷`邪髓卷`Wicked Marrow Roll`邪悪な髄巻き", 800, "1E+67");
  TotalLevelRow(c, 4423, "混沌温床`混沌溫床`Chaos Seedbed`混沌の苗床", 850, "5E+68");
  TotalLevelRow(c, 4424, "愚者金汤`愚者金汤`Fool‘s Gold Soup`愚者の金のスープ", 900, "1E+80");
  TotalLevelRow(c, 4425, "女巫坩埚`女巫坩埚`Witch’s Cauldron`魔女の大釜", 950, "5E+85");
  TotalLevelRow(c, 4426, "遗忘白汤`遗忘白汤`White Soup of Oblivion`忘却の白いスープ", 1000, "1E+90");
  TotalLevelRow(c, 4427, "贪婪金汤`贪婪金汤`Greed‘s Golden Soup`貪欲の金のスープ", 1050, "5E+95");
}

// ---- candles ---------------------------------------------------------------------

constexpr int kFirstCandle = 4501;
// The line breaks inside the two Chinese forms are part of the displayed text; the English form
// has none.
constexpr StaticText kCandleDesc =
    "努力获得更多的成就，可为您带来\n更多的金币收益哦`努力獲得更多的成就，可為您帶來\n更多的金幣收益哦`"
    "You gain more coins the more achievements you have.";

// No effect of its own: a bought candle raises all output by the achievement
// count in the production recalculation. Its stratum is its ordinal, with no mine
// ordinal, so it never shows a tier label.
void CandleRow(BuffsConfig& config, int id, StaticText name, int achievements, const char* price) {
  // The stratum follows from the id, 4501 giving 1 and 4514 giving 14, so candle ids must stay
  // consecutive from kFirstCandle.
  AddBuffRow(config, {.id = id,
                      .type = BuffType::Candle,
                      .name = name,
                      .effects = {},
                      .conditions = {{{UnlockType::AchievementsNum, "0", buffs::WholeNumber(achievements)}, {}, {}}},
                      .desc = kCandleDesc,
                      .buyCoin = price,
                      .stratum = id - kFirstCandle + 1});
}

// After the first threshold of 13 the candles come every 25 achievements, up to 325. Prices rise
// by a factor of 1000, except for two steps of 10000: 9E+9 to 9E+13 and 9E+16 to 9E+20.
void InitCandleRows(BuffsConfig& c) {
  CandleRow(c, 4501, "普通蜡烛`普通蠟燭`Ordinary candle", 13, "9E+6");
  CandleRow(c, 4502, "手捏蜡烛`手捏蠟燭`Hold a candle", 25, "9E+9");
  CandleRow(c, 4503, "柱状蜡烛`柱狀蠟燭`Cylindrical candle", 50, "9E+13");
  CandleRow(c, 4504, "香氛蜡烛`香氛蠟燭`Fragrance candle", 75, "9E+16");
  CandleRow(c, 4505, "工艺蜡烛`工藝蠟燭`Craft candle", 100, "9E+20");
  CandleRow(c, 4506, "香薰蜡烛`香薰蠟燭`Scented candles", 125, "9E+23");
  CandleRow(c, 4507, "沐浴蜡烛`沐浴蠟燭`Bath candle", 150, "9E+26");
  CandleRow(c, 4508, "花香蜡烛`花香蠟燭`Flower candle", 175, "9E+29");
  CandleRow(c, 4509, "护肤蜡烛`護膚蠟燭`Skin care candle", 200, "9E+32");
  CandleRow(c, 4510, "精油蜡烛`精油蠟燭`Essential oil candle", 225, "9E+35");
  CandleRow(c, 4511, "肉桂蜡烛`肉桂蠟燭`Cinnamon candle", 250, "9E+38");
  CandleRow(c, 4512, "香水蜡烛`香水蠟燭`Perfume candles", 275, "9E+41");
  CandleRow(c, 4513, "优雅蜡烛`優雅蠟燭`Elegant candle", 300, "9E+44");
  CandleRow(c, 4514, "净化蜡烛`淨化蠟燭`Purify candle", 325, "9E+47");
}

// ---- kill-gold swords --------------------------------------------------------------

constexpr std::array<StaticText, 14> kSwordNames = {
    "勇气之剑`勇氣之劍`Courage sword", "力量之剑`力量之劍`Power sword",   "智慧之剑`智慧之劍`Wisdom sword",
    "敏捷之剑`敏捷之劍`Agility sword", "防御之剑`防禦之劍`Defense sword", "祝福之剑`祝福之劍`Blessing sword",
    "重剑`重劍`Duelling sword",        "古董剑`古董劍`Antique sword",     "倒刺剑`倒刺劍`Barb sword",
    "天使剑`天使劍`Angel sword",       "恶魔剑`惡魔劍`Devil Sword",       "地狱剑`地獄劍`Hell sword",
    "魔剑`魔劍`Magic sword",           "斩妖剑`斬妖劍`Demon-slayer"};
// The 1% in the text is the 0.01 in SwordRow's effect; change both together.
constexpr StaticText kKillShareDesc =
    "怪兽额外获得1%矿山产出`怪獸額外獲得1%礦山產出`Kill monsters gains +1% of your mine output.";

// Sword k unlocks at 1E+3 x 100^(k - 1) gold from kills and costs 50 times that.
void SwordRow(BuffsConfig& config, int k) {
  // The exponent grows by 2 per sword, which is the factor 100: sword 1 gives 3 and sword 14 gives
  // 3 + 26 = 29, so 1E+29.
  const buffs::NumberText threshold = buffs::Scientific("1", 3 + 2 * (k - 1));
  // The price is derived from the threshold, so changing one moves the other: sword 1 unlocks at
  // 1000 and costs 50000. k counts from 1, hence the k - 1 for the name and the ids 4601 to 4614.
  AddBuffRow(config, {.id = 4600 + k,
                      .type = BuffType::Ordinary,
                      .name = kSwordNames[static_cast<std::size_t>(k - 1)],
                      .effects = {{{EffectType::MonsterProduce, "0", "0.01"}, {}, {}}},
                      .conditions = {{{UnlockType::KillMonstersGetCoin, "0", threshold}, {}, {}}},
                      .desc = kKillShareDesc,
                      .buyCoin = buffs::DecimalProduct("50", threshold)});
}

// ---- monster eyes ------------------------------------------------------------------

const BuffEffectSlot kLongerEyes{EffectType::GoldenCookiesLoadTimePro, "0", "1.2"};
// Belongs to the rows with all three effects: the factor 0.9 is the 10% more often and 1.2 the 20%
// longer. The GoldenSwitchPro factor isn't mentioned in the text.
constexpr StaticText kMoreEyesDesc =
    "恶魔之眼出现的频率增加10%，并\n且在屏幕上的持续时间增加20%。`惡魔之眼出現的頻率增加10%，並\n且在螢幕上的持續時間增加20%。`"
    "Monster eyes appear 10% more often and stay 20% longer.";
// For the row without the GoldenCookiesPro factor, so it promises only the longer stay.
constexpr StaticText kLongerEyesDesc =
    "恶魔之眼在屏幕上的持续时间\n增加20%。`惡魔之眼在螢幕上的持續時間\n增加20%。`Monster eyes stay 20% longer.";

// Takes the whole effect array, unlike the other row builders here, because these rows carry two
// or three effects. The caller must pick the description that matches the effects.
void MonsterEyeRow(BuffsConfig& config, int id, StaticText name, int clicks,
                   const std::array<BuffEffectSlot, 3>& effects, StaticText desc, const char* price) {
  AddBuffRow(config, {.id = id,
                      .type = BuffType::Ordinary,
                      .name = name,
                      .effects = effects,
                      .conditions = {{{UnlockType::ClickGoldenCookiesNum, "0", buffs::WholeNumber(clicks)}, {}, {}}},
                      .desc = desc,
                      .buyCoin = price});
}

}  // namespace

// The number of sword names sets the loop's end, so a fifteenth name would add row 4615 with a
// threshold of 1E+31 without any other change.
void BuffsConfig::InitMilestoneBuffs() {
  InitTotalLevelRows(*this);
  InitCandleRows(*this);
  for (int k = 1; k <= static_cast<int>(kSwordNames.size()); ++k) SwordRow(*this, k);
}

// Kept apart from InitMilestoneBuffs so that the caller can add other rows between the two;
// calling it earlier would change the row order.
void BuffsConfig::InitMonsterEyeBuffs() {
  // A GoldenCookiesPro value below 1 means more frequent eyes, as the description shows: 0.9
  // stands for 10% more often.
  const std::array<BuffEffectSlot, 3> allThree = {
      {kLongerEyes, {EffectType::GoldenCookiesPro, "0", "0.9"}, {EffectType::GoldenSwitchPro, "0", "1.08"}}};
  // Without the frequency factor, GoldenSwitchPro moves up to slot 1 and the last slot stays
  // empty.
  const std::array<BuffEffectSlot, 3> longer = {{kLongerEyes, {EffectType::GoldenSwitchPro, "0", "1.08"}, {}}};
  MonsterEyeRow(*this, 6001, "恶魔之眼激励`惡魔之眼激勵`The inspiration of monster eyes", 7, allThree, kMoreEyesDesc,
                "777777777");
  MonsterEyeRow(*this, 6002, "恶魔之眼确幸`惡魔之眼確幸`The fortune of monster eyes", 27, allThree, kMoreEyesDesc,
                "77777777777");
  // Needs the most clicks of the three, 77 after 7 and 27, yet uses the shorter effect list and
  // its own description.
  MonsterEyeRow(*this, 6003, "恶魔之眼幸运`惡魔之眼幸運`The lucky of monster eyes", 77, longer, kLongerEyesDesc,
                "77777777777777");
}
