// The offers of the two news tickers (6201-6226 and 6227-6252). Both tickers
// have the same shape, built by one rule from their line below: nineteen mine
// rows (one per mine 1002 to 1020, output up and price down), five rows that
// raise the whole economy, and two bonuses that pay at once when bought.
#include <array>
#include <string>
#include <utility>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRowRules.h"
#include "buffs/BuffTexts.h"
#include "buffs/BuffsMineWords.h"

namespace {

// Row numbers build on this count: mines take 1 to 19, and the economy rows and bonuses are coded
// as 20 to 24 and 25 to 26. Changing it alone would make those numbers collide or leave a gap.
constexpr int kMineRows = 19;

// Holds only what differs between the tickers. What they share, such as the 1% changes of row 20
// and the bonus descriptions, sits in the row builders.
struct Ticker {
  int firstId;
  const char* zhHans;  // the offer's name before its number: "财富" -> "财富#001"
  const char* zhHant;
  const char* english;
  int priceCutPercent;                          // every mine row's BuildingPrice factor, as a cut
  // i counts from 1 here, while minePrices is read at i - 1.
  int (*mineGainPercent)(int i);                // mine row i's BuildingProduce factor, as a gain
  std::string (*mineDesc)(int mine, int gain, int cut);
  // Kept as text in the order of the mines, 1002 first. A list that is too short still compiles
  // and leaves null pointers at the end, so count the entries when editing.
  std::array<const char*, kMineRows> minePrices;
  int economyGainPercent;  // row 21: all mines
  int offlineGainPercent;  // row 22: offline earnings
  std::array<const char*, 5> economyPrices;  // rows 20 to 24
  std::array<StaticText, 2> bonusNames;     // half the gold; one hour of output
};

// Ignores the row index; the parameter is there to fit Ticker::mineGainPercent.
int SameGain(int) { return 7; }
// 3.47 for the first mine, 0.13 less for each next one.
int FallingGain(int i) { return 247 - 13 * (i - 1); }

// Uses the plural in English, since the sentence runs "are ... more efficient". The no-break
// spaces keep each percentage on the same line as the word after it.
std::string FortuneMineDesc(int mine, int gain, int cut) {
  const BuffMineWords& w = MineWordsOf(mine);
  const buffs::NumberText g = buffs::WholeNumber(gain), c = buffs::WholeNumber(cut);
  return buffs::JoinPieceForms({{w.simplified, "生产力提高", g, "%，其购买成本\n降低", c, "%。"},
                                {w.traditional, "生產力提高", g, "%，其購買成本\n降低", c, "%。"},
                                {w.plural, " are ", g, "%\u00A0more efficient and ", c, "%\u00A0cheaper."}});
}

// Uses the singular in English, because the word stands before "productivity". The cut arrives as
// a positive percentage, as the sentence already says "decreased".
std::string FateMineDesc(int mine, int gain, int cut) {
  const BuffMineWords& w = MineWordsOf(mine);
  const buffs::NumberText g = buffs::WholeNumber(gain), c = buffs::WholeNumber(cut);
  return buffs::JoinPieceForms(
      {{w.simplified, "生产力提高", g, "%，购买成本降低", c, "%。"},
       {w.traditional, "生產力提高", g, "%，購買成本降低", c, "%。"},
       {w.english, " productivity increased by ", g, "% and purchase costs decreased by ", c, "%."}});
}

// Each ticker fills 26 ids in a row, so the second starts at 6201 + 26 = 6227. Moving a firstId
// also moves the rows that other code finds by id. FallingGain ends at 247 - 13 * 18 = 13 for the
// last mine, so a twentieth mine would gain nothing.
const std::array<Ticker, 2> kTickers = {{
    {6201, "财富", "財富", "Fortune", 7, SameGain, FortuneMineDesc,
     {"1.167E+30", "7.778E+30", "8.5556E+31", "9.33333E+32", "1.0111E+34", "1.08889E+35", "1.556E+36",
      "2.5667E+37", "3.96667E+38", "5.833E+39", "7.7778E+40", "1.089E+42", "1.3222E+43", "1.63333E+44",
      "2.022E+45", "2.4111E+46", "5.522E+48", "9.33333E+50", "1.47778E+53"},
     7, 1, {"7.778E+33", "7.778E+36", "7.778E+39", "7.778E+42", "7.778E+39"},
     {"新闻幸运奖金`新聞幸運獎金`News lucky bonus", "新闻财富奖金`新聞財富獎金`News wealth bonus"}},
    {6227, "运势", "運勢", "Fate", 13, FallingGain, FateMineDesc,
     {"7.77E+40", "7.77E+41", "7.77E+42", "7.77E+43", "7.77E+44", "7.77E+45", "7.77E+46", "7.77E+47", "7.77E+48",
      "7.77E+49", "7.77E+50", "7.77E+51", "7.77E+52", "7.77E+53", "7.77E+54", "7.77E+55", "7.77E+56", "7.77E+58",
      "7.77E+60"},
     13, 10, {"7.77E+39", "7.77E+42", "7.77E+45", "7.77E+48", "7.77E+49"},
     {"偏财运势`偏財運勢`Physically-Associated Wealth", "正财运势`正財運勢`Directly-Associated Wealth"}},
}};

// Backticks part the simplified, traditional and English forms, in that order; the adjacent
// literals join into one text.
constexpr StaticText kCandleDesc =
    "努力获得更多的成就，可为您带来\n更多的金币收益哦`努力獲得更多的成就，可為您帶來\n更多的金幣收益哦`"
    "You gain more coins the more achievements you have.";
constexpr StaticText kKillDesc = "怪兽额外获得1%矿山产出`怪獸額外獲得1%礦山產出`Kill monsters gains +1% of your mine output.";
constexpr StaticText kHalfGoldDesc =
    "幸运：您将立刻获得当前金币的50%。`幸運：您將立刻獲得當前金幣的50%。`"
    "Lucky: You will immediately get 50% of the current gold coins.";
constexpr StaticText kHourOfOutputDesc =
    "幸运：您将获得一小时的矿山产出。`幸運：您將獲得一小時的礦山產出。`Lucky: You will get mine output for one hour.";

// "财富#001`財富#001`Fortune # 001"
std::string NumberedName(const Ticker& t, int number) {
  // Pads to three digits: 7 has one digit, so two zeros go in front and give 007. The number must
  // not exceed three digits, because the subtraction is unsigned and would wrap to a huge count of
  // zeros.
  const buffs::NumberText n = buffs::WholeNumber(number);
  const buffs::NumberText digits = buffs::NumberText().Append(3 - n.view().size(), '0').Append(n);
  return buffs::JoinPieceForms({{t.zhHans, "#", digits}, {t.zhHant, "#", digits}, {t.english, " # ", digits}});
}

// The common start of every ticker row. Numbers count from 1, so row 20 of the first ticker gets
// id 6201 + 20 - 1 = 6220. Callers add the description, price and any effects.
BuffRow TickerRow(const Ticker& t, int number) {
  BuffRow row;
  row.id = t.firstId + number - 1;
  row.name = NumberedName(t, number);
  row.conditions[0] = OwnedByFeature();
  return row;
}

void MineRows(BuffsConfig& config, const Ticker& t) {
  for (int i = 1; i <= kMineRows; ++i) {
    const int mine = 1001 + i;
    const buffs::NumberText target = buffs::WholeNumber(mine);
    BuffRow row = TickerRow(t, i);
    row.effects[0] = {EffectType::BuildingProduce, target, buffs::PercentFactor(t.mineGainPercent(i))};
    // The cut is negated to turn it into a factor below one: a cut of 7 is passed as -7.
    row.effects[1] = {EffectType::BuildingPrice, target, buffs::PercentFactor(-t.priceCutPercent)};
    // Takes the same gain and cut as the two effects, so the text can't drift from what the row
    // does.
    row.desc = t.mineDesc(mine, t.mineGainPercent(i), t.priceCutPercent);
    row.buyCoin = t.minePrices[static_cast<std::size_t>(i - 1)];
    AddBuffRow(config, std::move(row));
  }
}

void EconomyRows(BuffsConfig& config, const Ticker& t) {
  // Takes the row number, not an index: price(23) reads economyPrices[3]. Only 20 to 24 are valid.
  const auto price = [&](int number) { return t.economyPrices[static_cast<std::size_t>(number - 20)]; };
  BuffRow cheaper = TickerRow(t, 20);
  // These factors are the same in both tickers and are repeated by hand in the description below,
  // so change them together.
  cheaper.effects = {{{EffectType::BuildingTotalPricePro, "0", "0.99"},
                      {EffectType::BuffTotalPricePro, "0", "0.99"},
                      {EffectType::BuildingTotalProducePro, "0", "1.01"}}};
  // Two sentences, broken like the mine rows' descriptions.
  cheaper.desc = buffs::JoinForms({buffs::BreakChineseLine("升级和矿山价格降低1%，矿山产出收益加成1%。"),
                                   buffs::BreakChineseLine("升級和礦山價格降低1%，礦山產出收益加成1%。"),
                                   "Upgrades and mines cost -1%. Mines are 1% more efficient."});
  cheaper.buyCoin = price(20);
  AddBuffRow(config, std::move(cheaper));

  BuffRow mines = TickerRow(t, 21);
  mines.effects[0] = AllMinesGain(t.economyGainPercent);
  mines.desc = buffs::MinesMoreEfficient(t.economyGainPercent, false);
  mines.buyCoin = price(21);
  AddBuffRow(config, std::move(mines));

  const buffs::NumberText offline = buffs::WholeNumber(t.offlineGainPercent);
  BuffRow away = TickerRow(t, 22);
  // The percentage becomes a factor here, 1 giving 1.01, while the description shows the plain
  // number.
  away.effects[0] = {EffectType::OfflineRevenuePro, "0", buffs::PercentFactor(t.offlineGainPercent)};
  away.desc = buffs::JoinPieceForms({{"离线时额外获得", offline, "%的矿山常规产出。"},
                                     {"離線時額外獲得", offline, "%的礦山常規產出。"},
                                     {"You gain another +", offline, "% of your regular mines output while the game is closed."}});
  away.buyCoin = price(22);
  AddBuffRow(config, std::move(away));

  // Worth a candle in the production recalculation, which names it by id.
  BuffRow candle = TickerRow(t, 23);
  // No effect is set, so the row's worth hangs on its id, 6223 or 6249. Renumbering the rows would
  // break that link.
  candle.desc = kCandleDesc;
  candle.buyCoin = price(23);
  AddBuffRow(config, std::move(candle));

  BuffRow kills = TickerRow(t, 24);
  // A plain share of mine output, 0.01 for 1%, not a factor around one like those from
  // PercentFactor.
  kills.effects[0] = {EffectType::MonsterProduce, "0", "0.01"};
  kills.desc = kKillDesc;
  kills.buyCoin = price(24);
  AddBuffRow(config, std::move(kills));
}

// The purchase pays these by id; they cost 1 gold and carry no effect.
void BonusRows(BuffsConfig& config, const Ticker& t) {
  // Must keep the order of Ticker::bonusNames, since one index picks both: half the gold first,
  // then the hour of output.
  const StaticText descs[] = {kHalfGoldDesc, kHourOfOutputDesc};
  for (int b = 0; b < 2; ++b) {
    BuffRow row = TickerRow(t, 25 + b);
    // Replaces the numbered name that TickerRow gave, so no "#025" or "#026" is shown.
    row.name = t.bonusNames[static_cast<std::size_t>(b)];
    row.desc = descs[b];
    row.buyCoin = "1";
    AddBuffRow(config, std::move(row));
  }
}

}  // namespace

// Adds the rows in rising id order, 6201 to 6252, as each builder continues where the one before
// it stopped.
void BuffsConfig::InitNewsTickerBuffs() {
  for (const Ticker& t : kTickers) {
    MineRows(*this, t);
    EconomyRows(*this, t);
    BonusRows(*this, t);
  }
}
