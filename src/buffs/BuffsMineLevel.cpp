// The first 435 rows: for each mine a group that unlocks as the mine's level
// rises. Mine 1001 (the miners) has a group of its own; every other mine's group
// is built by one rule from its line of the mine table below: tier rows 1 to 5,
// the mine's kill row, tier rows 6 to 20.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffTexts.h"
#include "buffs/BuffsConfig.h"
#include "buffs/BuffsMineWords.h"
#include "toolkit/TextSplit.h"

namespace {

// Holds views, not copies. The text behind target and value must live until the row has been
// built, so callers pass literals, parameters or named locals.
struct MineEffect {
  EffectType type;
  std::string_view target;
  std::string_view value;
};

// Fills effect slots a row doesn't use. InitBuffs takes all three effects as plain arguments, so
// an unused one still needs a type, a target and a value.
constexpr MineEffect kNoEffect{EffectType::Empty, "0", "0"};
// The target is the mine id as text, here the miners. Tier rows build the same effect for their
// own mine at run time.
constexpr MineEffect kDoubleMiners{EffectType::BuildingProduce, "1001", "2"};
// Each kill pays one more percent of the mines' output.
constexpr MineEffect kKillShare{EffectType::MonsterProduce, "0", "0.01"};

// Used by the miners' kill rows and by the kill rows of the other mines. The 1% must agree with
// the 0.01 in kKillShare.
constexpr StaticText kKillDesc = "怪兽额外获得1%矿山产出`怪獸額外獲得1%礦山產出`Kill monsters gains +1% of your mine output.";

// Relies on the unlock types for mines 1001 to 1020 being consecutive enumerators in mine order:
// mine 1007 gives the value of BuildingLevelUp1001 plus 6. Nothing checks the range, so an
// enumerator inserted between them would silently make rows wait on the wrong mine.
UnlockType MineLevelKind(int mine) {
  return static_cast<UnlockType>(static_cast<int>(UnlockType::BuildingLevelUp1001) + mine - 1001);
}

// One row of a mine group: unlocked at `level` of `mine`, one or two effects.
void MineLevelRow(BuffsConfig& config, int id, TextForms name, int mine, int level, MineEffect effect,
                  MineEffect effect2, TextForms desc, std::string_view price, int stratum, int group) {
  // Named locals keep the number texts alive for the whole InitBuffs call below.
  const buffs::NumberText mineText = buffs::WholeNumber(mine);
  const buffs::NumberText levelText = buffs::WholeNumber(level);
  // The arguments are positional: three effects of type, target and value, then three conditions
  // of type, target and value. The third effect and the last two conditions are always empty for
  // mine rows, and the second effect is empty for rows that pass kNoEffect. Many neighbours have
  // the same type, so a swapped pair would still compile.
  config.InitBuffs(id, BuffType::Ordinary, std::move(name), effect.type, effect.target, effect.value, effect2.type,
                   effect2.target, effect2.value, kNoEffect.type, kNoEffect.target, kNoEffect.value,
                   MineLevelKind(mine), mineText, levelText, UnlockType::Empty, "0", "0", UnlockType::Empty, "0",
                   "0", std::move(desc), price, stratum, group);
}

// ---- mine 1001: the miners --------------------------------------------------

void MinerRow(BuffsConfig& config, int id, StaticText name, int level, MineEffect effect, TextForms desc,
              std::string_view price) {
  // Miner rows pass 0 for both the stratum and the group, while tier rows pass their tier number
  // and mine ordinal.
  MineLevelRow(config, id, name, 1001, level, effect, kNoEffect, std::move(desc), price, 0, 0);
}

// Goes through MinerRow, so it unlocks on the level of mine 1001, although the effect itself has
// no single mine as its target.
void KillRow(BuffsConfig& config, int id, StaticText name, int level, std::string_view price) {
  MinerRow(config, id, name, level, kKillShare, kKillDesc, price);
}

// Rows that multiply the all-powerful miner's gain; the factor is also the number in the text.
void AllPowerfulRow(BuffsConfig& config, int id, StaticText name, int level, std::string_view factor,
                    std::string_view price) {
  // Each inner list holds the pieces of one language form, in the order simplified, traditional,
  // English. With the factor "5" the last form reads "Multiplies the gain from All-powerful miner
  // by 5."
  std::string desc = buffs::JoinPieceForms({{"全能矿工的收益提升", factor, "倍"},
                                            {"全能礦工的收益提升", factor, "倍"},
                                            {"Multiplies the gain from All-powerful miner by ", factor, "."}});
  // Uses the OmnipotentMiner effect that row 3004 introduces, not a production factor on mine
  // 1001, so these rows build on that one.
  MinerRow(config, id, name, level, {EffectType::OmnipotentMiner, "0", factor}, std::move(desc), price);
}

// Two wordings of the same effect: this one serves rows 3001 to 3003 and the next one the rows
// from 7001 on. They differ only in the Chinese forms.
constexpr StaticText kMinersTwice = "矿工生产力翻倍`礦工生產力翻倍`Miners are twice as efficient.";
constexpr StaticText kMinersTwiceLater = "矿工产量翻倍`礦工產量翻倍`Miners are twice as efficient.";
// The description of row 3004 alone; the rows after it that raise this gain get their text from
// AllPowerfulRow.
constexpr StaticText kAllPowerfulMiner =
    "每拥有一级矿石，可以为矿工金币\n产出额外+0.1`每擁有一級礦石，可以為礦工金幣\n產出額外+0.1`"
    "The miners gain +0.1 coins for each grade of mineral owned.";

// The miners' ids are those TierBuffId would give for ordinal 1: 3001 to 3014, then 7001, 7002,
// 7201, 7221, 7241 and 7261. That function never runs for them, but the ranges fit together, so a
// new miner id must avoid the other mines' ids. The calls stand in level order with the kill rows
// mixed in.
void InitMinerGroup(BuffsConfig& c) {
  MinerRow(c, 3001, "新手矿工`新手礦工`Novice miner", 3, kDoubleMiners, kMinersTwice, "100");
  // Up to level 550 each kill row follows a miner row and costs the same. The first two unlock 5
  // levels after their miner row, the later ones at the same level.
  KillRow(c, 3521, "矿山地图`礦山地圖`Mine map", 8, "100");
  MinerRow(c, 3002, "中级矿工`中級礦工`Intermediate miner", 10, kDoubleMiners, kMinersTwice, "500");
  KillRow(c, 3522, "探照灯`探照燈`Searchlight", 15, "500");
  MinerRow(c, 3003, "高级矿工`高級礦工`Senior miner", 25, kDoubleMiners, kMinersTwice, "10000");
  KillRow(c, 3523, "打火机`打火機`Lighter", 25, "10000");
  // Starts the gain that the AllPowerfulRow calls below multiply, so it must come before them. Its
  // own factor is 1.
  MinerRow(c, 3004, "全能矿工`全能礦工`All-powerful miner", 50, {EffectType::OmnipotentMiner, "0", "1"},
           kAllPowerfulMiner, "100000");
  KillRow(c, 3524, "煤油灯`煤油燈`Kerosene lamp", 50, "100000");
  // From here to level 550 a multiplier row comes every 50 levels. The factors go 5, 10, then 20
  // for the rows at 200 to 450, and 10 again for the last two.
  AllPowerfulRow(c, 3005, "傻笑矿工`傻笑礦工`Giggle miner", 100, "5", "1E+7");
  // The one kill row here that fits the id rule of the other mines, 3500 plus the ordinal, and
  // like theirs it stands at level 100 beside the fifth row. The remaining miner kill rows use
  // 3521 to 3535, above the 3502 to 3520 of the other mines.
  KillRow(c, 3501, "矿工助力`礦工助力`Miner assistance", 100, "1E+7");
  AllPowerfulRow(c, 3006, "大力矿工`大力礦工`Powerful miner", 150, "10", "1E+8");
  KillRow(c, 3525, "火柴`火柴`Matches", 150, "1E+8");
  AllPowerfulRow(c, 3007, "勇气矿工`勇氣礦工`Courage miner", 200, "20", "1E+9");
  KillRow(c, 3526, "蜡烛`蠟燭`Candle", 200, "1E+9");
  AllPowerfulRow(c, 3008, "努力矿工`努力礦工`Hard-working miner", 250, "20", "1E+10");
  KillRow(c, 3527, "记事本`記事本`Notepad", 250, "1E+10");
  AllPowerfulRow(c, 3009, "成长矿工`成長礦工`Grown-up miner", 300, "20", "1E+13");
  KillRow(c, 3528, "原子笔`原子筆`Ballpoint pen", 300, "1E+13");
  AllPowerfulRow(c, 3010, "进阶矿工`進階礦工`Advanced miner", 350, "20", "1E+16");
  KillRow(c, 3529, "指南针`指南針`Compass", 350, "1E+16");
  AllPowerfulRow(c, 3011, "安全矿工`安全礦工`Safe miner", 400, "20", "1E+19");
  KillRow(c, 3530, "手表`手錶`Wrist watch", 400, "1E+19");
  AllPowerfulRow(c, 3012, "疯狂矿工`瘋狂礦工`Crazy miner", 450, "20", "1E+22");
  KillRow(c, 3531, "瑞士军刀`瑞士軍刀`Swiss Army knife", 450, "1E+22");
  AllPowerfulRow(c, 3013, "勤劳矿工`勤勞礦工`Industrious miner", 500, "10", "1E+25");
  KillRow(c, 3532, "对讲机`對講機`Walkie-talkie", 500, "1E+25");
  AllPowerfulRow(c, 3014, "实干矿工`實幹礦工`Practical miner", 550, "10", "1E+28");
  KillRow(c, 3533, "望远镜`望遠鏡`Telescope", 550, "1E+28");
  // From level 600 on the pairing ends: this kill row comes before the miner row of its level, and
  // the two prices differ.
  KillRow(c, 3534, "电池`電池`Battery", 600, "1E+31");
  // Plain doubling of mine 1001 returns here and replaces the multiplier rows for the rest of the
  // group.
  MinerRow(c, 7001, "澎湃矿工`澎湃礦工`Surging Miner", 600, kDoubleMiners, kMinersTwiceLater, "8.72E+30");
  KillRow(c, 3535, "放大镜`放大鏡`Magnifier", 650, "1E+34");
  MinerRow(c, 7002, "癫狂矿工`癲狂礦工`Crazy Miner", 700, kDoubleMiners, kMinersTwiceLater, "6.62E+36");
  // From level 800 there are no more kill rows, only one doubling row every 100 levels, each about
  // a million times dearer than the one before.
  MinerRow(c, 7201, "躺平矿工`躺平矿工`Lying flat miner", 800, kDoubleMiners, kMinersTwiceLater, "6.53E+42");
  MinerRow(c, 7221, "I人矿工`I人矿工`Introverted Miner", 900, kDoubleMiners, kMinersTwiceLater, "6.44E+48");
  MinerRow(c, 7241, "E人矿工`E人矿工`E-person miners", 1000, kDoubleMiners, kMinersTwiceLater, "6.44E+54");
  MinerRow(c, 7261, "爆炸矿工`爆炸矿工`Explosion miners", 1100, kDoubleMiners, kMinersTwiceLater, "6.44E+60");
}

// ---- mines 1002 to 1020: the tier rule ----------------------------------------

struct MineTiers {
  // From 1002 to 1020. The ordinal j = mine - 1000 is derived from it and sets the row ids and the
  // group.
  int mine;
  // MineBasePrice divides this by ten again, so changing it moves both the tier prices and the
  // base price.
  const char* tierOnePrice;  // P1: ten times the mine's base level price
  // Passed unchanged as the value of the second effect, the same for all twenty tiers of the mine.
  const char* tierFactor;    // F: the tier multiplier a bought tier row adds once its tier is lifted
  // Indexed by k - 15. These prices are written out because the factor table ends at tier 14.
  std::array<const char*, 6> highTierPrices;  // tiers 15 to 20
  // Its English form must end in " are twice as efficient.", because WordsFromTiers cuts that off
  // to get the plural.
  StaticText tierDesc;
  // Both Chinese forms must end in "力量" and the English one in " strength"; WordsFromTiers takes
  // the mine's words from what stands before.
  StaticText killName;
  // The order matters: the entry at k - 1 names tier k, and that tier's id, level and price come
  // from k alone.
  std::array<StaticText, 20> tierNames;  // the mine's mineral varieties, tier 1 to 20
};

// The entry at k - 1 is the mine level that unlocks tier k, the same for every mine in the table:
// tier 1 at level 1, tier 5 at 100, tier 20 at 1100. The steps are 50 levels from tier 4 to tier
// 15 and 100 after that.
constexpr std::array<int, 20> kTierLevels = {1,   5,   25,  50,  100, 150, 200, 250, 300,  350,
                                             400, 450, 500, 550, 600, 700, 800, 900, 1000, 1100};
// M(k): the price of tier k (1 to 14) is P1 x M(k).
constexpr std::array<const char*, 14> kTierPriceFactors = {"1",     "5",     "50",    "5E+3",  "5E+5",
                                                           "5E+7",  "5E+10", "5E+13", "5E+16", "5E+19",
                                                           "5E+23", "5E+27", "5E+31", "5E+35"};
// A tier number counted from 1, so a table lookup needs the - 1.
constexpr int kTierOfKillRow = 5;  // the kill row follows tier 5 and costs what it costs

// Prices that depart from the rule.
struct PriceException {
  // Matched against the finished buff id, not against mine and tier, so an entry stops applying if
  // the id rule changes.
  int id;
  const char* price;
};
// Row 3222 is tier 12 of mine 1016: 3000 + 12 + 14 × 15. The rule's figure is 3.1E+18 × 5E+27.
constexpr PriceException kPriceExceptions[] = {
    {3222, "15000000000000000000000000000000000000000000000"},  // the rule gives 1.55E+46
};

// Buff id of tier k of the mine with ordinal j (mine id - 1000).
int TierBuffId(int j, int k) {
  // Fourteen ids per mine: ordinal 2 takes 3015 to 3028 and ordinal 20 ends at 3280, below the
  // kill rows that start at 3501. Ids must stay unique across these blocks, so a fifteenth tier
  // couldn't be added here without running into the next mine.
  if (k <= 14) return 3000 + k + 14 * (j - 1);
  switch (k) {
    // Tiers 15 and 16 use the first two ids of a block of ten per mine: ordinal 2 gets 7011 and
    // 7012, ordinal 20 gets 7191 and 7192, just below the 7200 range.
    case 15: return 7001 + 10 * (j - 1);
    case 16: return 7002 + 10 * (j - 1);
    // From tier 17 the layout turns around: one block of twenty per tier, with the mine's ordinal
    // inside it. Ordinal 20 fills each block to its end, so tier 17 stops at 7220 and tier 18
    // starts at 7221. A twenty-first mine would collide with the next tier.
    case 17: return 7200 + j;
    case 18: return 7220 + j;
    case 19: return 7240 + j;
    // Meant for tier 20. Any larger k would land here too and repeat its id, so callers must stay
    // within 1 to 20.
    default: return 7260 + j;
  }
}

buffs::NumberText TierPrice(const MineTiers& line, int id, int k) {
  // Checked first, so an exception overrides both the high-tier table and the product. The id must
  // be the one TierBuffId gives for this line and k.
  for (const PriceException& exception : kPriceExceptions)
    if (exception.id == id) return exception.price;
  // Has to come before the product, because the factor table has only fourteen entries and k - 1
  // would run past its end.
  if (k >= 15) return line.highTierPrices[static_cast<std::size_t>(k - 15)];
  // Mine 1002 at tier 4 costs 1000 × 5E+3 = 5000000. The factors are number texts because the
  // results outgrow 64-bit integers: tier 14 of mine 1020 comes to 1.6E+63.
  return buffs::DecimalProduct(line.tierOnePrice, kTierPriceFactors[static_cast<std::size_t>(k - 1)]);
}

// Everything about the row follows from the table line and k. For mine 1003 and k = 6 that is j =
// 3, id 3000 + 6 + 28 = 3034, level 150, price 11000 × 5E+7 = 5.5E+11, stratum 6 and group 3.
void TierRow(BuffsConfig& config, const MineTiers& line, int k) {
  const int j = line.mine - 1000;
  const int id = TierBuffId(j, k);
  // Both effects below hold a view of this text, so it needs a name and must outlive the call.
  const buffs::NumberText mineText = buffs::WholeNumber(line.mine);
  // The first effect doubles the mine's output at once, which is what the description says. The
  // second carries the mine's tier factor for the same mine and isn't mentioned in the text.
  MineLevelRow(config, id, line.tierNames[static_cast<std::size_t>(k - 1)], line.mine,
               kTierLevels[static_cast<std::size_t>(k - 1)], {EffectType::BuildingProduce, mineText, "2"},
               {EffectType::BuildingProduceHierarchyLabel, mineText, line.tierFactor}, line.tierDesc,
               TierPrice(line, id, k), k, j);
}

// One per mine, with ids 3502 to 3520.
void MineKillRow(BuffsConfig& config, const MineTiers& line) {
  const int j = line.mine - 1000;
  // Level and price are taken from tier 5, so both rows unlock at level 100 and cost the same; for
  // mine 1002 that is 1000 × 5E+5 = 5E+8. Passing tier 5's id to TierPrice means a price exception
  // for that tier would carry over to this row. The stratum and group are 0, as for the miners, so
  // the row doesn't count as a tier.
  MineLevelRow(config, 3500 + j, line.killName, line.mine, kTierLevels[kTierOfKillRow - 1], kKillShare, kNoEffect,
               kKillDesc, TierPrice(line, TierBuffId(j, kTierOfKillRow), kTierOfKillRow), 0, 0);
}

void InitTierGroup(BuffsConfig& config, const MineTiers& line) {
  // Gives 21 rows per mine, the twenty tiers and the kill row.
  for (int k = 1; k <= 20; ++k) {
    TierRow(config, line, k);
    // Placed after the TierRow call so that the kill row lands between tiers 5 and 6. Tiers 5 and
    // 6 unlock at levels 100 and 150, so the group stays in level order.
    if (k == kTierOfKillRow) MineKillRow(config, line);
  }
}

// Mine, P1, F, tier 15 to 20 prices, tier description, kill row name, tier names.
const std::array<MineTiers, 19> kMineTiers = {{
    {1002, "1000", "1.25",
     {"4.36E+41", "3.31E+47", "3.26E+53", "3.22E+59", "3.22E+65", "3.22E+71"},
     "煤炭产量翻倍`煤炭產量翻倍`Coals are twice as efficient.",
     "煤炭力量`煤炭力量`Coal strength",
     {"无烟煤`無煙煤`Anthracite",
      "烟煤`煙煤`Bituminous coal",
      "褐煤`褐煤`Lignite",
      "泥炭`泥炭`Peat",
      "焦煤`焦煤`Coking coal",
      "肥煤`肥煤`Fat coal",
      "气煤`氣煤`Gas coal",
      "瘦煤`瘦煤`Lean coal",
      "贫煤`貧煤`Meagre coal",
      "长焰煤`長焰煤`Long-flame coal",
      "不粘煤`不黏煤`Non-caking coal",
      "弱粘煤`弱黏煤`Weakly caking coal",
      "天然焦`天然焦`Natural coke",
      "烛煤`燭煤`Cannel coal",
      "藻煤`藻煤`Boghead coal",
      "石煤`石煤`Stone coal",
      "煤精`煤精`Jet",
      "块煤`塊煤`Lump coal",
      "精煤`精煤`Clean coal",
      "致密煤`致密煤`Dense coal"}},
    {1003, "11000", "1.9",
     {"4.79E+42", "3.64E+48", "3.59E+64", "3.54E+70", "3.54E+76", "3.54E+81"},
     "黑曜石产量翻倍`黑曜石產量翻倍`Obsidians are twice as efficient.",
     "黑曜岩力量`黑曜岩力量`Obsidian strength",
     {"纯黑曜石`純黑曜石`Pure obsidian",
      "雪花黑曜石`雪花黑曜石`Snowflake obsidian",
      "彩虹黑曜石`彩虹黑曜石`Rainbow obsidian",
      "金曜石`金曜石`Gold sheen obsidian",
      "银曜石`銀曜石`Silver sheen obsidian",
      "红曜石`紅曜石`Mahogany obsidian",
      "冰种黑曜石`冰種黑曜石`Ice obsidian",
      "阿帕契之泪`阿帕契之淚`Apache tear",
      "火焰黑曜石`火焰黑曜石`Fire obsidian",
      "绿曜石`綠曜石`Green obsidian",
      "蓝曜石`藍曜石`Blue obsidian",
      "紫曜石`紫曜石`Purple obsidian",
      "孔雀黑曜石`孔雀黑曜石`Peacock obsidian",
      "星光黑曜石`星光黑曜石`Starlight obsidian",
      "双彩黑曜石`雙彩黑曜石`Double-rainbow obsidian",
      "火山玻璃`火山玻璃`Volcanic glass",
      "珍珠岩`珍珠岩`Perlite",
      "松脂岩`松脂岩`Pitchstone",
      "纯净黑曜石`純淨黑曜石`Pure obsidian",
      "帝王黑曜石`帝王黑曜石`Imperial obsidian"}},
    {1004, "120000", "1.85",
     {"5.23E+43", "3.97E+49", "3.92E+55", "3.87E+61", "3.87E+67", "3.87E+73"},
     "铜块产量翻倍`銅塊產量翻倍`Copper nuggets are twice as efficient.",
     "铜块力量`銅塊力量`Copper nugget strength",
     {"自然铜`自然銅`Native copper",
      "赤铜矿`赤銅礦`Cuprite",
      "黄铜矿`黃銅礦`Chalcopyrite",
      "辉铜矿`輝銅礦`Chalcocite",
      "斑铜矿`斑銅礦`Bornite",
      "孔雀石`孔雀石`Malachite",
      "蓝铜矿`藍銅礦`Azurite",
      "硅孔雀石`矽孔雀石`Chrysocolla",
      "铜蓝`銅藍`Covellite",
      "黝铜矿`黝銅礦`Tetrahedrite",
      "黑铜矿`黑銅礦`Tenorite",
      "氯铜矿`氯銅礦`Atacamite",
      "透视石`透視石`Dioptase",
      "绿松石`綠松石`Turquoise",
      "胆矾`膽礬`Chalcanthite",
      "砷黝铜矿`砷黝銅礦`Tennantite",
      "硫砷铜矿`硫砷銅礦`Enargite",
      "水胆矾`水膽礬`Brochantite",
      "橄榄铜矿`橄欖銅礦`Olivenite",
      "紫铜块`紫銅塊`Red copper nugget"}},
    {1005, "1300000", "1.8",
     {"5.66E+44", "4.3E+50", "4.24E+56", "4.18E+62", "4.18E+68", "4.18E+74"},
     "铜锭产量翻倍`銅錠產量翻倍`Copper ingots are twice as efficient.",
     "铜锭力量`銅錠力量`Copper ingots strength",
     {"紫铜锭`紫銅錠`Pure copper ingot",
      "黄铜锭`黃銅錠`Brass ingot",
      "青铜锭`青銅錠`Bronze ingot",
      "白铜锭`白銅錠`Cupronickel ingot",
      "磷铜锭`磷銅錠`Phosphor bronze ingot",
      "铍铜锭`鈹銅錠`Beryllium copper ingot",
      "铝青铜锭`鋁青銅錠`Aluminium bronze ingot",
      "锡青铜锭`錫青銅錠`Tin bronze ingot",
      "硅青铜锭`矽青銅錠`Silicon bronze ingot",
      "铬铜锭`鉻銅錠`Chromium copper ingot",
      "无氧铜锭`無氧銅錠`Oxygen-free copper ingot",
      "电解铜锭`電解銅錠`Electrolytic copper ingot",
      "红铜锭`紅銅錠`Red copper ingot",
      "锰铜锭`錳銅錠`Manganin ingot",
      "康铜锭`康銅錠`Constantan ingot",
      "炮铜锭`砲銅錠`Gunmetal ingot",
      "钟铜锭`鐘銅錠`Bell metal ingot",
      "镍银锭`鎳銀錠`Nickel silver ingot",
      "赤金铜锭`赤金銅錠`Shakudo ingot",
      "精炼铜锭`精煉銅錠`Refined copper ingot"}},
    {1006, "14000000", "1.75",
     {"6.1E+45", "4.63E+51", "4.56E+57", "4.5E+63", "4.5E+69", "4.5E+75"},
     "银块产量翻倍`銀塊產量翻倍`Silver nuggets are twice as efficient.",
     "银块力量`銀塊力量`Silver nugget strength",
     {"自然银`自然銀`Native silver",
      "辉银矿`輝銀礦`Acanthite",
      "角银矿`角銀礦`Chlorargyrite",
      "深红银矿`深紅銀礦`Pyrargyrite",
      "淡红银矿`淡紅銀礦`Proustite",
      "脆银矿`脆銀礦`Stephanite",
      "硫锑铜银矿`硫銻銅銀礦`Polybasite",
      "银金矿`銀金礦`Electrum",
      "碲银矿`碲銀礦`Hessite",
      "硒银矿`硒銀礦`Naumannite",
      "辉锑银矿`輝銻銀礦`Miargyrite",
      "溴银矿`溴銀礦`Bromargyrite",
      "碘银矿`碘銀礦`Iodargyrite",
      "锑银矿`銻銀礦`Dyscrasite",
      "硫铜银矿`硫銅銀礦`Stromeyerite",
      "汞银矿`汞銀礦`Silver amalgam",
      "丝银`絲銀`Wire silver",
      "树枝银`樹枝銀`Dendritic silver",
      "银晶簇`銀晶簇`Silver crystal cluster",
      "纯银块`純銀塊`Pure silver nugget"}},
    {1007, "200000000", "1.7",
     {"8.72E+46", "6.62E+52", "6.53E+58", "6.44E+64", "6.44E+70", "6.44E+76"},
     "银锭产量翻倍`銀錠產量翻倍`Silver ingots are twice as efficient.",
     "银锭力量`銀錠力量`Silver ingot strength",
     {"纹银锭`紋銀錠`Fine silver ingot",
      "元宝银锭`元寶銀錠`Sycee ingot",
      "官银锭`官銀錠`Official silver ingot",
      "碎银锭`碎銀錠`Hacksilver ingot",
      "标准银锭`標準銀錠`Sterling silver ingot",
      "币银锭`幣銀錠`Coin silver ingot",
      "足银锭`足銀錠`Pure silver ingot",
      "雪花银锭`雪花銀錠`Snowflake silver ingot",
      "马蹄银锭`馬蹄銀錠`Horseshoe silver ingot",
      "船形银锭`船形銀錠`Boat-shaped silver ingot",
      "藏银锭`藏銀錠`Tibetan silver ingot",
      "苗银锭`苗銀錠`Miao silver ingot",
      "泰银锭`泰銀錠`Thai silver ingot",
      "不列颠银锭`不列顛銀錠`Britannia silver ingot",
      "千足银锭`千足銀錠`Three-nines silver ingot",
      "万足银锭`萬足銀錠`Four-nines silver ingot",
      "宝银锭`寶銀錠`Treasure silver ingot",
      "库平银锭`庫平銀錠`Treasury silver ingot",
      "镜面银锭`鏡面銀錠`Mirror silver ingot",
      "皇家银锭`皇家銀錠`Royal silver ingot"}},
    {1008, "3300000000", "1.65",
     {"1.44E+48", "1.09E+54", "1.07E+60", "1.06E+66", "1.06E+72", "1.06E+78"},
     "金块产量翻倍`金塊產量翻倍`Golden nuggets are twice as efficient.",
     "金块力量`金塊力量`Golden nugget strength",
     {"砂金`砂金`Placer gold",
      "狗头金`狗頭金`Dog-head gold",
      "山金`山金`Lode gold",
      "金粉`金粉`Gold dust",
      "瓜子金`瓜子金`Seed gold",
      "麸金`麩金`Flake gold",
      "片金`片金`Leaf gold",
      "脉金`脈金`Vein gold",
      "碲金矿`碲金礦`Calaverite",
      "针碲金矿`針碲金礦`Sylvanite",
      "亮碲金矿`亮碲金礦`Krennerite",
      "黑铋金矿`黑鉍金礦`Maldonite",
      "钯金矿`鈀金礦`Porpezite",
      "金汞齐`金汞齊`Gold amalgam",
      "树枝金`樹枝金`Dendritic gold",
      "晶体金`晶體金`Crystalline gold",
      "绿金`綠金`Green gold",
      "红金`紅金`Red gold",
      "足金块`足金塊`Fine gold nugget",
      "巨型金块`巨型金塊`Giant gold nugget"}},
    {1009, "51000000000", "1.6",
     {"2.22E+49", "1.69E+55", "1.67E+61", "1.65E+67", "1.65E+73", "1.65E+79"},
     "金锭产量翻倍`金錠產量翻倍`Golden ingots are twice as efficient.",
     "金锭力量`金錠力量`Golden ingot strength",
     {"金条`金條`Gold bar",
      "金元宝`金元寶`Gold sycee",
      "千足金锭`千足金錠`Three-nines gold ingot",
      "万足金锭`萬足金錠`Four-nines gold ingot",
      "标准金锭`標準金錠`Good delivery bar",
      "投资金锭`投資金錠`Investment gold ingot",
      "小黄鱼`小黃魚`Little yellow fish",
      "大黄鱼`大黃魚`Big yellow fish",
      "金饼`金餅`Gold cake",
      "马蹄金`馬蹄金`Horseshoe gold",
      "麟趾金`麟趾金`Unicorn-hoof gold",
      "金砖`金磚`Gold brick",
      "金叶子`金葉子`Gold leaf",
      "金锞子`金錁子`Gold kezi",
      "铸金锭`鑄金錠`Cast gold ingot",
      "压制金锭`壓製金錠`Minted gold ingot",
      "皇家金锭`皇家金錠`Royal gold ingot",
      "宫廷金锭`宮廷金錠`Court gold ingot",
      "纯金锭`純金錠`Pure gold ingot",
      "传世金锭`傳世金錠`Heirloom gold ingot"}},
    {1010, "750000000000", "1.55",
     {"3.27E+50", "2.48E+56", "2.45E+62", "2.42E+68", "2.42E+74", "2.42E+80"},
     "珍珠产量翻倍`珍珠產量翻倍`Pearls are twice as efficient.",
     "珍珠力量`珍珠力量`Pearl strength",
     {"淡水珍珠`淡水珍珠`Freshwater pearl",
      "海水珍珠`海水珍珠`Saltwater pearl",
      "阿古屋珍珠`阿古屋珍珠`Akoya pearl",
      "南洋白珠`南洋白珠`South Sea white pearl",
      "南洋金珠`南洋金珠`South Sea golden pearl",
      "大溪地黑珍珠`大溪地黑珍珠`Tahitian black pearl",
      "巴洛克珍珠`巴洛克珍珠`Baroque pearl",
      "凯西珍珠`凱西珍珠`Keshi pearl",
      "马贝珍珠`馬貝珍珠`Mabe pearl",
      "孔克珍珠`孔克珍珠`Conch pearl",
      "美乐珠`美樂珠`Melo pearl",
      "合浦珍珠`合浦珍珠`Hepu pearl",
      "天然珍珠`天然珍珠`Natural pearl",
      "粉色珍珠`粉色珍珠`Pink pearl",
      "紫色珍珠`紫色珍珠`Purple pearl",
      "孔雀绿珍珠`孔雀綠珍珠`Peacock pearl",
      "月光珍珠`月光珍珠`Moonlight pearl",
      "夜明珠`夜明珠`Luminous pearl",
      "东珠`東珠`Eastern pearl",
      "鲛人泪`鮫人淚`Mermaid's tear"}},
    {1011, "10000000000000", "1.5",
     {"4.36E+51", "3.31E+57", "3.26E+63", "3.22E+69", "3.22E+75", "3.22E+81"},
     "水晶产量翻倍`水晶產量翻倍`Crystals are twice as efficient.",
     "水晶力量`水晶力量`Crystal strength",
     {"白水晶`白水晶`Clear quartz",
      "紫水晶`紫水晶`Amethyst",
      "黄水晶`黃水晶`Citrine",
      "粉水晶`粉水晶`Rose quartz",
      "茶水晶`茶水晶`Smoky quartz",
      "黑水晶`黑水晶`Morion",
      "绿幽灵`綠幽靈`Green phantom quartz",
      "红幽灵`紅幽靈`Red phantom quartz",
      "发晶`髮晶`Rutilated quartz",
      "钛晶`鈦晶`Golden rutile quartz",
      "草莓晶`草莓晶`Strawberry quartz",
      "紫黄晶`紫黃晶`Ametrine",
      "蓝水晶`藍水晶`Blue quartz",
      "幽灵水晶`幽靈水晶`Phantom quartz",
      "骨干水晶`骨幹水晶`Elestial quartz",
      "雪花水晶`雪花水晶`Snow quartz",
      "彩虹水晶`彩虹水晶`Rainbow quartz",
      "闪灵钻`閃靈鑽`Herkimer diamond",
      "水晶簇`水晶簇`Quartz cluster",
      "水晶球`水晶球`Crystal sphere"}},
    {1012, "140000000000000", "1.45",
     {"6.1E+52", "4.63E+58", "4.57E+64", "4.51E+70", "4.51E+76", "4.51E+82"},
     "托帕石原石产量翻倍`托帕石原石產量翻倍`Topazes are twice as efficient.",
     "托帕石原石力量`托帕石原石力量`Topaz strength",
     {"无色托帕石原石`無色托帕石原石`Rough white topaz",
      "淡蓝托帕石原石`淡藍托帕石原石`Rough sky blue topaz",
      "瑞士蓝托帕石原石`瑞士藍托帕石原石`Rough Swiss blue topaz",
      "伦敦蓝托帕石原石`倫敦藍托帕石原石`Rough London blue topaz",
      "黄色托帕石原石`黃色托帕石原石`Rough yellow topaz",
      "雪梨托帕石原石`雪梨托帕石原石`Rough sherry topaz",
      "帝王托帕石原石`帝王托帕石原石`Rough imperial topaz",
      "粉色托帕石原石`粉色托帕石原石`Rough pink topaz",
      "红色托帕石原石`紅色托帕石原石`Rough red topaz",
      "绿色托帕石原石`綠色托帕石原石`Rough green topaz",
      "紫色托帕石原石`紫色托帕石原石`Rough violet topaz",
      "棕色托帕石原石`棕色托帕石原石`Rough brown topaz",
      "橙色托帕石原石`橙色托帕石原石`Rough orange topaz",
      "香槟托帕石原石`香檳托帕石原石`Rough champagne topaz",
      "金色托帕石原石`金色托帕石原石`Rough golden topaz",
      "神秘托帕石原石`神秘托帕石原石`Rough mystic topaz",
      "双色托帕石原石`雙色托帕石原石`Rough bicolour topaz",
      "托帕石晶簇`托帕石晶簇`Rough topaz cluster",
      "巨晶托帕石原石`巨晶托帕石原石`Rough giant topaz crystal",
      "宝石级托帕石原石`寶石級托帕石原石`Rough gem-grade topaz"}},
    {1013, "1700000000000000", "1.4",
     {"7.41E+53", "5.63E+59", "5.55E+65", "5.47E+71", "5.47E+77", "5.47E+83"},
     "托帕石产量翻倍`托帕石產量翻倍`Cut topazes are twice as efficient.",
     "托帕石力量`托帕石力量`Cut topaz strength",
     {"白托帕石`白托帕石`Cut white topaz",
      "天空蓝托帕石`天空藍托帕石`Cut sky blue topaz",
      "瑞士蓝托帕石`瑞士藍托帕石`Cut Swiss blue topaz",
      "伦敦蓝托帕石`倫敦藍托帕石`Cut London blue topaz",
      "黄托帕石`黃托帕石`Cut yellow topaz",
      "雪梨托帕石`雪梨托帕石`Cut sherry topaz",
      "帝王托帕石`帝王托帕石`Cut imperial topaz",
      "粉托帕石`粉托帕石`Cut pink topaz",
      "红托帕石`紅托帕石`Cut red topaz",
      "绿托帕石`綠托帕石`Cut green topaz",
      "紫托帕石`紫托帕石`Cut violet topaz",
      "棕托帕石`棕托帕石`Cut brown topaz",
      "橙托帕石`橙托帕石`Cut orange topaz",
      "香槟托帕石`香檳托帕石`Cut champagne topaz",
      "金托帕石`金托帕石`Cut golden topaz",
      "神秘托帕石`神秘托帕石`Cut mystic topaz",
      "双色托帕石`雙色托帕石`Cut bicolour topaz",
      "星光托帕石`星光托帕石`Cut star topaz",
      "玫瑰切托帕石`玫瑰切托帕石`Rose-cut topaz",
      "皇冠托帕石`皇冠托帕石`Crown topaz"}},
    {1014, "21000000000000000", "1.35",
     {"9.15E+54", "6.95E+60", "6.86E+66", "6.77E+72", "6.77E+78", "6.77E+84"},
     "绿宝石原石产量翻倍`綠寶石原石產量翻倍`Emeralds are twice as efficient.",
     "绿宝石原石力量`綠寶石原石力量`Emerald strength",
     {"浅绿绿宝石原石`淺綠綠寶石原石`Rough pale emerald",
      "草绿绿宝石原石`草綠綠寶石原石`Rough grass-green emerald",
      "哥伦比亚绿宝石原石`哥倫比亞綠寶石原石`Rough Colombian emerald",
      "赞比亚绿宝石原石`尚比亞綠寶石原石`Rough Zambian emerald",
      "巴西绿宝石原石`巴西綠寶石原石`Rough Brazilian emerald",
      "津巴布韦绿宝石原石`辛巴威綠寶石原石`Rough Zimbabwean emerald",
      "阿富汗绿宝石原石`阿富汗綠寶石原石`Rough Afghan emerald",
      "俄罗斯绿宝石原石`俄羅斯綠寶石原石`Rough Russian emerald",
      "马达加斯加绿宝石原石`馬達加斯加綠寶石原石`Rough Madagascan emerald",
      "达碧兹绿宝石原石`達碧茲綠寶石原石`Rough trapiche emerald",
      "猫眼绿宝石原石`貓眼綠寶石原石`Rough cat's-eye emerald",
      "星光绿宝石原石`星光綠寶石原石`Rough star emerald",
      "深绿绿宝石原石`深綠綠寶石原石`Rough deep emerald",
      "蓝绿绿宝石原石`藍綠綠寶石原石`Rough blue-green emerald",
      "绿宝石晶簇`綠寶石晶簇`Rough emerald cluster",
      "母岩绿宝石原石`母岩綠寶石原石`Rough emerald in matrix",
      "木佐绿宝石原石`木佐綠寶石原石`Rough Muzo emerald",
      "契沃尔绿宝石原石`契沃爾綠寶石原石`Rough Chivor emerald",
      "巨晶绿宝石原石`巨晶綠寶石原石`Rough giant emerald crystal",
      "宝石级绿宝石原石`寶石級綠寶石原石`Rough gem-grade emerald"}},
    {1015, "260000000000000000", "1.3",
     {"1.13E+56", "8.61E+61", "8.5E+67", "8.38E+73", "8.38E+79", "8.38E+85"},
     "蓝宝石原石产量翻倍`藍寶石原石產量翻倍`Sapphires are twice as efficient.",
     "蓝宝石原石力量`藍寶石原石力量`Sapphire strength",
     {"浅蓝蓝宝石原石`淺藍藍寶石原石`Rough pale sapphire",
      "矢车菊蓝宝石原石`矢車菊藍寶石原石`Rough cornflower sapphire",
      "皇家蓝宝石原石`皇家藍寶石原石`Rough royal blue sapphire",
      "克什米尔蓝宝石原石`克什米爾藍寶石原石`Rough Kashmir sapphire",
      "斯里兰卡蓝宝石原石`斯里蘭卡藍寶石原石`Rough Ceylon sapphire",
      "缅甸蓝宝石原石`緬甸藍寶石原石`Rough Burmese sapphire",
      "马达加斯加蓝宝石原石`馬達加斯加藍寶石原石`Rough Madagascan sapphire",
      "澳洲蓝宝石原石`澳洲藍寶石原石`Rough Australian sapphire",
      "蒙大拿蓝宝石原石`蒙大拿藍寶石原石`Rough Montana sapphire",
      "山东蓝宝石原石`山東藍寶石原石`Rough Shandong sapphire",
      "黄色蓝宝石原石`黃色藍寶石原石`Rough yellow sapphire",
      "粉色蓝宝石原石`粉色藍寶石原石`Rough pink sapphire",
      "紫色蓝宝石原石`紫色藍寶石原石`Rough violet sapphire",
      "绿色蓝宝石原石`綠色藍寶石原石`Rough green sapphire",
      "帕帕拉恰原石`帕帕拉恰原石`Rough padparadscha",
      "变色蓝宝石原石`變色藍寶石原石`Rough colour-change sapphire",
      "星光蓝宝石原石`星光藍寶石原石`Rough star sapphire",
      "双色蓝宝石原石`雙色藍寶石原石`Rough parti sapphire",
      "巨晶蓝宝石原石`巨晶藍寶石原石`Rough giant sapphire crystal",
      "宝石级蓝宝石原石`寶石級藍寶石原石`Rough gem-grade sapphire"}},
    {1016, "3100000000000000000", "1.25",
     {"1.35E+57", "1.03E+63", "1.01E+69", "9.96E+75", "9.96E+81", "9.96E+87"},
     "红宝石原石产量翻倍`紅寶石原石產量翻倍`Rubies are twice as efficient.",
     "红宝石原石力量`紅寶石原石力量`Ruby strength",
     {"浅红红宝石原石`淺紅紅寶石原石`Rough pale ruby",
      "粉红红宝石原石`粉紅紅寶石原石`Rough pinkish ruby",
      "玫瑰红红宝石原石`玫瑰紅紅寶石原石`Rough rose-red ruby",
      "樱桃红红宝石原石`櫻桃紅紅寶石原石`Rough cherry-red ruby",
      "石榴红红宝石原石`石榴紅紅寶石原石`Rough pomegranate ruby",
      "深红红宝石原石`深紅紅寶石原石`Rough crimson ruby",
      "泰国红宝石原石`泰國紅寶石原石`Rough Thai ruby",
      "缅甸红宝石原石`緬甸紅寶石原石`Rough Burmese ruby",
      "莫桑比克红宝石原石`莫三比克紅寶石原石`Rough Mozambican ruby",
      "斯里兰卡红宝石原石`斯里蘭卡紅寶石原石`Rough Ceylon ruby",
      "阿富汗红宝石原石`阿富汗紅寶石原石`Rough Afghan ruby",
      "坦桑尼亚红宝石原石`坦尚尼亞紅寶石原石`Rough Tanzanian ruby",
      "越南红宝石原石`越南紅寶石原石`Rough Vietnamese ruby",
      "抹谷红宝石原石`抹谷紅寶石原石`Rough Mogok ruby",
      "孟素红宝石原石`孟素紅寶石原石`Rough Mong Hsu ruby",
      "达碧兹红宝石原石`達碧茲紅寶石原石`Rough trapiche ruby",
      "星光红宝石原石`星光紅寶石原石`Rough star ruby",
      "母岩红宝石原石`母岩紅寶石原石`Rough ruby in matrix",
      "巨晶红宝石原石`巨晶紅寶石原石`Rough giant ruby crystal",
      "宝石级红宝石原石`寶石級紅寶石原石`Rough gem-grade ruby"}},
    {1017, "710000000000000000000", "1.2",
     {"3.09E+59", "2.35E+65", "2.32E+70", "2.29E+76", "2.29E+82", "2.29E+88"},
     "祖母绿宝石产量翻倍`祖母綠寶石產量翻倍`Cut emeralds are twice as efficient.",
     "祖母绿宝石力量`祖母綠寶石力量`Cut emerald strength",
     {"阶梯切祖母绿`階梯切祖母綠`Step-cut emerald",
      "圆形切祖母绿`圓形切祖母綠`Round-cut emerald",
      "椭圆切祖母绿`橢圓切祖母綠`Oval-cut emerald",
      "梨形切祖母绿`梨形切祖母綠`Pear-cut emerald",
      "心形切祖母绿`心形切祖母綠`Heart-cut emerald",
      "垫形切祖母绿`墊形切祖母綠`Cushion-cut emerald",
      "马眼切祖母绿`馬眼切祖母綠`Marquise-cut emerald",
      "公主方切祖母绿`公主方切祖母綠`Princess-cut emerald",
      "雷地恩切祖母绿`雷地恩切祖母綠`Radiant-cut emerald",
      "蛋面祖母绿`蛋面祖母綠`Cabochon emerald",
      "玫瑰切祖母绿`玫瑰切祖母綠`Rose-cut emerald",
      "三角切祖母绿`三角切祖母綠`Trillion-cut emerald",
      "糖塔祖母绿`糖塔祖母綠`Sugarloaf emerald",
      "祖母绿珠`祖母綠珠`Emerald bead",
      "哥伦比亚祖母绿`哥倫比亞祖母綠`Cut Colombian emerald",
      "木佐祖母绿`木佐祖母綠`Cut Muzo emerald",
      "达碧兹祖母绿`達碧茲祖母綠`Cut trapiche emerald",
      "无油祖母绿`無油祖母綠`Untreated emerald",
      "皇家祖母绿`皇家祖母綠`Royal emerald",
      "莫卧儿祖母绿`蒙兀兒祖母綠`Mogul emerald"}},
    {1018, "120000000000000000000000", "1.15",
     {"5.23E+61", "3.97E+67", "3.92E+71", "3.87E+77", "3.87E+83", "3.87E+89"},
     "蓝宝石产量翻倍`藍寶石產量翻倍`Cut sapphires are twice as efficient.",
     "蓝宝石力量`藍寶石力量`Cut sapphire strength",
     {"圆形蓝宝石`圓形藍寶石`Round-cut sapphire",
      "椭圆蓝宝石`橢圓藍寶石`Oval-cut sapphire",
      "垫形蓝宝石`墊形藍寶石`Cushion-cut sapphire",
      "梨形蓝宝石`梨形藍寶石`Pear-cut sapphire",
      "心形蓝宝石`心形藍寶石`Heart-cut sapphire",
      "祖母绿切蓝宝石`祖母綠切藍寶石`Emerald-cut sapphire",
      "马眼蓝宝石`馬眼藍寶石`Marquise-cut sapphire",
      "公主方蓝宝石`公主方藍寶石`Princess-cut sapphire",
      "蛋面蓝宝石`蛋面藍寶石`Cabochon sapphire",
      "矢车菊蓝宝石`矢車菊藍寶石`Cut cornflower sapphire",
      "皇家蓝宝石`皇家藍寶石`Cut royal blue sapphire",
      "克什米尔蓝宝石`克什米爾藍寶石`Cut Kashmir sapphire",
      "帕帕拉恰蓝宝石`帕帕拉恰藍寶石`Cut padparadscha",
      "星光蓝宝石`星光藍寶石`Cut star sapphire",
      "变色蓝宝石`變色藍寶石`Cut colour-change sapphire",
      "黄色蓝宝石`黃色藍寶石`Cut yellow sapphire",
      "粉色蓝宝石`粉色藍寶石`Cut pink sapphire",
      "紫色蓝宝石`紫色藍寶石`Cut violet sapphire",
      "印度之星`印度之星`Star of India",
      "斯图尔特蓝宝石`斯圖爾特藍寶石`Stuart sapphire"}},
    {1019, "19000000000000000000000000", "1.1",
     {"8.28E+63", "6.29E+69", "6.2E+72", "6.12E+78", "6.12E+84", "6.12E+90"},
     "红宝石产量翻倍`紅寶石產量翻倍`Cut rubies are twice as efficient.",
     "红宝石力量`紅寶石力量`Cut ruby strength",
     {"圆形红宝石`圓形紅寶石`Round-cut ruby",
      "椭圆红宝石`橢圓紅寶石`Oval-cut ruby",
      "垫形红宝石`墊形紅寶石`Cushion-cut ruby",
      "梨形红宝石`梨形紅寶石`Pear-cut ruby",
      "心形红宝石`心形紅寶石`Heart-cut ruby",
      "祖母绿切红宝石`祖母綠切紅寶石`Emerald-cut ruby",
      "马眼红宝石`馬眼紅寶石`Marquise-cut ruby",
      "公主方红宝石`公主方紅寶石`Princess-cut ruby",
      "蛋面红宝石`蛋面紅寶石`Cabochon ruby",
      "鸽血红宝石`鴿血紅寶石`Pigeon's blood ruby",
      "牛血红宝石`牛血紅寶石`Beef blood ruby",
      "樱桃红宝石`櫻桃紅寶石`Cut cherry ruby",
      "玫瑰红宝石`玫瑰紅寶石`Cut rose ruby",
      "星光红宝石`星光紅寶石`Cut star ruby",
      "缅甸红宝石`緬甸紅寶石`Cut Burmese ruby",
      "抹谷红宝石`抹谷紅寶石`Cut Mogok ruby",
      "无烧红宝石`無燒紅寶石`Unheated ruby",
      "日出红宝石`日出紅寶石`Sunrise ruby",
      "德隆星光红宝石`德隆星光紅寶石`DeLong star ruby",
      "帝王红宝石`帝王紅寶石`Imperial ruby"}},
    {1020, "3200000000000000000000000000", "1.05",
     {"1.39E+66", "1.06E+72", "1.03E+74", "1.02E+80", "1.02E+86", "1.02E+92"},
     "钻石产量翻倍`鑽石產量翻倍`Diamonds are twice as efficient.",
     "钻石力量`鑽石力量`Diamond strength",
     {"光之山`光之山`Koh-I-Noor",
      "希望钻石`希望鑽石`Hope Diamond",
      "库里南`庫利南`Cullinan",
      "摄政王钻石`攝政王鑽石`Regent Diamond",
      "奥尔洛夫`奧爾洛夫`Orlov",
      "桑西钻石`桑西鑽石`Sancy",
      "佛罗伦萨钻石`佛羅倫斯鑽石`Florentine",
      "德累斯顿绿钻`德勒斯登綠鑽`Dresden Green",
      "蒂芙尼黄钻`蒂芙尼黃鑽`Tiffany Yellow",
      "千禧之星`千禧之星`Millennium Star",
      "金色庆典`金色慶典`Golden Jubilee",
      "无与伦比`無與倫比`Incomparable",
      "大莫卧儿`大蒙兀兒`Great Mogul",
      "泰勒伯顿钻石`泰勒伯頓鑽石`Taylor-Burton",
      "粉红之星`粉紅之星`Pink Star",
      "偶像之眼`偶像之眼`Idol's Eye",
      "光之海`光之海`Darya-ye Noor",
      "沙阿钻石`沙阿鑽石`Shah Diamond",
      "百年纪念钻石`百年紀念鑽石`Centenary Diamond",
      "非洲之星`非洲之星`Great Star of Africa"}},
}};

}  // namespace

void BuffsConfig::InitMineLevelBuffs() {
  // The miners come first with 36 rows, then 19 mines with 21 rows each: 36 + 399 = 435.
  InitMinerGroup(*this);
  for (const MineTiers& line : kMineTiers) InitTierGroup(*this, line);
}

namespace {

// Searches the table by mine id. Mine 1001 has no line there, so it ends in the exception just
// like an unknown id.
const MineTiers& TiersOf(int mine) {
  for (const MineTiers& line : kMineTiers)
    if (line.mine == mine) return line;
  throw std::out_of_range("no mine-level group for mine " + std::to_string(mine));
}

// Cuts by bytes, which is sound for the Chinese suffixes because a match always covers whole
// characters.
std::string WithoutSuffix(const std::string& text, std::string_view suffix) {
  // A table text with changed wording stops here with a clear message instead of putting a wrong
  // mine word into other buffs' descriptions.
  if (!text.ends_with(suffix)) throw std::logic_error("\"" + text + "\" does not end with \"" + std::string(suffix) + "\"");
  return text.substr(0, text.size() - suffix.size());
}

// Derives a mine's words from texts the table already holds, so there is no second list to
// maintain. For mine 1002, "Coal strength" gives "Coal" and "Coals are twice as efficient." gives
// "Coals".
BuffMineWords WordsFromTiers(const MineTiers& line) {
  const std::vector<std::string> kill = toolkit::SplitText(line.killName, '`');
  // Only the third, English form is used, for the plural. Both Chinese words come from the kill
  // row's name.
  const std::vector<std::string> tier = toolkit::SplitText(line.tierDesc, '`');
  // The at() calls throw if a text has fewer than three forms, so a missing backtick in the table
  // shows up here and isn't read out of bounds.
  return {WithoutSuffix(kill.at(0), "力量"), WithoutSuffix(kill.at(1), "力量"), WithoutSuffix(kill.at(2), " strength"),
          WithoutSuffix(tier.at(2), " are twice as efficient.")};
}

}  // namespace

const BuffMineWords& MineWordsOf(int mine) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid. The language makes this first build thread-safe. If it throws because of a bad table
  // text, the map stays unbuilt and the next call tries again.
  static const std::map<int, BuffMineWords> words = [] {
    // The miners have no tier rows to take their words from.
    std::map<int, BuffMineWords> all = {{1001, {"矿工", "礦工", "Miner", "Miners"}}};
    // emplace leaves an existing key alone, so the hand-written entry for 1001 would win over a
    // table line for that mine, and the first of two lines for one mine would count.
    for (const MineTiers& line : kMineTiers) all.emplace(line.mine, WordsFromTiers(line));
    return all;
  }();
  // Throws std::out_of_range for an id outside 1001 to 1020 instead of adding an empty entry, as
  // operator[] would.
  return words.at(mine);
}

// Works back from the tier 1 price, which is ten times the base: mine 1002 gives 1000 × 0.1 = 100
// and mine 1003 gives 1100. Mine 1001 isn't in the table, so asking for it throws, although
// MineWordsOf accepts it.
buffs::NumberText MineBasePrice(int mine) { return buffs::DecimalProduct(TiersOf(mine).tierOnePrice, "0.1"); }
