// The total-production rows: 256 foods that each raise the output of all mines
// by N percent. 168 form the ladder, one shared group that unlocks as the gold
// earned since the last ascension grows; the other 88 form twelve chains, whose
// head also needs a magic-book node and whose later rows each need the row
// before bought, so every chain row is a group of its own.
//
// The rows stand in the table in order of price, compared at three significant
// digits (99999999999999 counts as 1E+14); at an equal price the ladder rows come
// before the chain rows, and rows of one kind keep id order.
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRow.h"
#include "buffs/BuffTexts.h"
#include "config/TableNumber.h"

namespace {

using buffs::NumberText;
using buffs::Scientific;
using Texts = std::vector<NumberText>;

// ---- number stretches ------------------------------------------------------------

void Append(Texts& to, const Texts& more) { to.insert(to.end(), more.begin(), more.end()); }

Texts Same(const NumberText& value, int count) { return Texts(static_cast<std::size_t>(count), value); }

// mantissa x 10^first, then every `step` powers of ten further, `count` values.
Texts Steps(const char* mantissa, int first, int step, int count) {
  Texts values;
  for (int i = 0; i < count; ++i) values.push_back(Scientific(mantissa, first + step * i));
  return values;
}

// low x 10^n and high x 10^n in turn for n = first to last; the values in
// `doubled` come twice.
Texts Alternating(const char* low, const char* high, int first, int last, const Texts& doubled = {}) {
  Texts values;
  for (int n = first; n <= last; ++n)
    for (const char* mantissa : {low, high}) {
      const NumberText value = Scientific(mantissa, n);
      const bool twice = std::find(doubled.begin(), doubled.end(), value) != doubled.end();
      Append(values, Same(value, twice ? 2 : 1));
    }
  return values;
}

// One percent per row from runs of (count, percent).
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> percents;
  for (const auto& [count, percent] : runs) percents.insert(percents.end(), static_cast<std::size_t>(count), percent);
  return percents;
}

std::vector<int> Ids(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// ---- the ladder --------------------------------------------------------------------

std::vector<int> LadderIds() {
  std::vector<int> ids = Ids(5001, 5132);
  const std::vector<int> late = Ids(5221, 5256);
  ids.insert(ids.end(), late.begin(), late.end());
  return ids;
}

// Thresholds in id order.
Texts LadderThresholds() {
  Texts t = {"5E+4", "2.5E+5", "5E+5", "2.5E+6"};
  Append(t, Same("5E+6", 5));
  Append(t, Same("2.5E+7", 2));
  Append(t, {"5E+7", "2.5E+8", "5E+8", "2.5E+9"});
  Append(t, Same("5E+9", 2));
  Append(t, {"2.5E+10", "5E+10", "2.5E+11", "5E+11", "2.5E+12", "5E+12"});
  Append(t, Same("2.5E+13", 2));
  Append(t, Same("5E+13", 2));
  Append(t, Same("5E+14", 2));
  Append(t, Same("2.5E+15", 2));
  Append(t, {"5E+15"});
  Append(t, Alternating("2.5", "5", 16, 37));
  Append(t, Alternating("1.58", "5", 38, 78, {"1.58E+39", "1.58E+42", "1.58E+45", "1.58E+58", "5E+46"}));
  Append(t, {"1.58E+79", "5E+80", "1.58E+81", "5E+82", "1.58E+83"});
  return t;
}

// Percents by id range.
struct PercentRange {
  int first, last, percent;
};
constexpr std::array<PercentRange, 11> kLadderPercents = {{{5001, 5003, 1},
                                                           {5004, 5015, 2},
                                                           {5016, 5017, 5},
                                                           {5018, 5029, 2},
                                                           {5030, 5031, 5},
                                                           {5032, 5037, 3},
                                                           {5038, 5055, 4},
                                                           {5056, 5056, 1},
                                                           {5057, 5074, 4},
                                                           {5075, 5132, 5},
                                                           {5221, 5256, 10}}};

int LadderPercent(int id) {
  for (const PercentRange& range : kLadderPercents)
    if (id >= range.first && id <= range.last) return range.percent;
  throw std::logic_error("no percent for ladder row " + std::to_string(id));
}

// The 1.58E+n rows of 5077 to 5132 cost 3.162E+(n+1) written with a mantissa that
// runs through 3.162, 3.1622, 3.16227 in turn up to n = 58, then as listed.
constexpr std::array<const char*, 3> kRootTenMantissas = {"3.162", "3.1622", "3.16227"};
constexpr std::array<const char*, 5> kLateRootTenMantissas = {"3.162", "3.1623", "3.16228", "3.162", "3.1623"};
constexpr int kLastCycledStep = 58;

bool IsRootTenPriced(int id, std::string_view threshold) {
  return id >= 5077 && id <= 5132 && threshold.starts_with("1.58E+");
}

NumberText RootTenPrice(std::string_view threshold) {
  const int n = buffs::ExponentOf(threshold.substr(threshold.find('+')));
  const char* mantissa = n <= kLastCycledStep
                             ? kRootTenMantissas[static_cast<std::size_t>((n - 38) % 3)]
                             : kLateRootTenMantissas[static_cast<std::size_t>(n - kLastCycledStep - 1)];
  return Scientific(mantissa, n + 1);
}

// ---- the chains ----------------------------------------------------------------------

enum class ChainPrice { TwentyTimesThreshold, Threshold };

struct Chain {
  int first, last;
  int node;  // bought before the head unlocks
  Texts thresholds;
  ChainPrice price;
  std::vector<int> percents;
};

std::vector<Chain> Chains() {
  return {
      {5191, 5192, 7001, {"5", "5E+10"}, ChainPrice::TwentyTimesThreshold, {100, 10}},
      {5155, 5163, 7114, Steps("5", 2, 3, 9), ChainPrice::TwentyTimesThreshold, Runs({{9, 3}})},
      {5133, 5138, 7113, Same("5E+12", 6), ChainPrice::TwentyTimesThreshold, Runs({{6, 2}})},
      {5139, 5154, 7115,
       [] {
         Texts t = Same("2.5E+14", 5);
         Append(t, Same("5E+14", 4));
         Append(t, Same("2.5E+20", 2));
         Append(t, Steps("2.5", 23, 3, 5));
         return t;
       }(),
       ChainPrice::TwentyTimesThreshold, Runs({{5, 2}, {6, 3}, {5, 2}})},
      {5164, 5168, 7116, {"5E+21", "2.5E+22", "5E+22", "2.5E+23", "5E+23"}, ChainPrice::TwentyTimesThreshold,
       Runs({{5, 4}})},
      {5183, 5190, 7121, Steps("5", 29, 2, 8), ChainPrice::TwentyTimesThreshold, Runs({{8, 4}})},
      {5176, 5182, 7120, Steps("5", 32, 2, 7), ChainPrice::TwentyTimesThreshold, {4, 4, 4, 4, 1, 5, 5}},
      {5169, 5175, 7119, Steps("5", 33, 2, 7), ChainPrice::TwentyTimesThreshold, {4, 4, 3, 4, 5, 4, 5}},
      {5193, 5199, 7174, Steps("5", 38, 2, 7), ChainPrice::Threshold, Runs({{7, 5}})},
      {5200, 5206, 7175, Steps("5", 39, 2, 7), ChainPrice::Threshold, Runs({{7, 5}})},
      {5207, 5213, 7177, Steps("5", 43, 2, 7), ChainPrice::Threshold, Runs({{7, 5}})},
      {5214, 5220, 7178, Steps("5", 44, 2, 7), ChainPrice::Threshold, Runs({{7, 5}})},
  };
}

// Prices that no rule gives.
const std::map<int, const char*> kPriceExceptions = {
    {5001, "999999"},          {5253, "1E+81"},          {5254, "3.16E+81"},       {5255, "1E+82"},
    {5256, "3.16E+82"},        {5155, "9999"},           {5133, "99999999999999"}, {5134, "99999999999999"},
    {5135, "99999999999999"}, {5136, "99999999999999"}, {5137, "99999999999999"}, {5138, "99999999999999"},
};

// ---- names ----------------------------------------------------------------------------

struct Word {
  std::string_view simplified;
  std::string_view traditional;
  std::string_view english;
  std::string_view japanese;
};

// A food is a flavour and a dish: the ladder takes the flavours in turn and moves
// to the next dish every twelve rows; a chain keeps one dish and takes the
// flavours in turn along its rows.
constexpr std::array<Word, 16> kFlavours = {{
    {"黄油", "黃油", "Butter", "バター"},        {"蜂蜜", "蜂蜜", "Honey", "ハチミツ"},
    {"巧克力", "巧克力", "Chocolate", "チョコ"}, {"草莓", "草莓", "Strawberry", "イチゴ"},
    {"抹茶", "抹茶", "Matcha", "抹茶"},          {"香草", "香草", "Vanilla", "バニラ"},
    {"焦糖", "焦糖", "Caramel", "キャラメル"},   {"椰子", "椰子", "Coconut", "ココナッツ"},
    {"杏仁", "杏仁", "Almond", "アーモンド"},    {"肉桂", "肉桂", "Cinnamon", "シナモン"},
    {"柠檬", "檸檬", "Lemon", "レモン"},         {"芝士", "芝士", "Cheese", "チーズ"},
    {"蓝莓", "藍莓", "Blueberry", "ブルーベリー"}, {"香蕉", "香蕉", "Banana", "バナナ"},
    {"芒果", "芒果", "Mango", "マンゴー"},       {"红豆", "紅豆", "Red bean", "あずき"},
}};
constexpr int kLadderFlavours = 12;

constexpr std::array<Word, 14> kLadderDishes = {{
    {"饼干", "餅乾", "cookie", "クッキー"},          {"蛋糕", "蛋糕", "cake", "ケーキ"},
    {"布丁", "布丁", "pudding", "プリン"},           {"松饼", "鬆餅", "muffin", "マフィン"},
    {"甜甜圈", "甜甜圈", "doughnut", "ドーナツ"},    {"派", "派", "pie", "パイ"},
    {"冰淇淋", "冰淇淋", "ice cream", "アイス"},     {"马卡龙", "馬卡龍", "macaron", "マカロン"},
    {"泡芙", "泡芙", "cream puff", "シュークリーム"}, {"华夫饼", "華夫餅", "waffle", "ワッフル"},
    {"蛋挞", "蛋撻", "egg tart", "エッグタルト"},    {"慕斯", "慕斯", "mousse", "ムース"},
    {"酥饼", "酥餅", "shortbread", "ショートブレッド"}, {"蛋糕卷", "蛋糕捲", "roll cake", "ロールケーキ"},
}};

// One dish per chain, in the order of Chains().
constexpr std::array<Word, 12> kChainDishes = {{
    {"薄饼", "薄餅", "pancake", "パンケーキ"},     {"果冻", "果凍", "jelly", "ゼリー"},
    {"糖果", "糖果", "candy", "キャンディ"},       {"奶茶", "奶茶", "milk tea", "ミルクティー"},
    {"面包", "麵包", "bread", "パン"},             {"酸奶", "酸奶", "yoghurt", "ヨーグルト"},
    {"软糖", "軟糖", "gummy", "グミ"},             {"司康", "司康", "scone", "スコーン"},
    {"可丽饼", "可麗餅", "crepe", "クレープ"},     {"千层酥", "千層酥", "mille-feuille", "ミルフィーユ"},
    {"雪糕", "雪糕", "ice lolly", "アイスキャンディー"}, {"提拉米苏", "提拉米蘇", "tiramisu", "ティラミス"},
}};

// Names the game gives itself.
struct NamedFood {
  int id;
  StaticText name;
};
constexpr std::array<NamedFood, 4> kNamedFoods = {{
    {5001, "老式面包`老式麵包`Old bread"},
    {5132, "幸运四叶草`幸運四葉草`Lucky Clover"},
    {5221, "一枚煎蛋`一枚煎蛋`A fried egg"},
    {5256, "有机胡萝卜`有機胡蘿蔔`Organic Carrot`有機にんじん"},
}};

// The rows at the end of the ladder carry a Japanese form as well.
constexpr int kFirstJapaneseRow = 5253;

TextForms FoodName(int id, const Word& flavour, const Word& dish) {
  for (const NamedFood& named : kNamedFoods)
    if (named.id == id) return named.name;
  const std::initializer_list<std::string_view> simplified = {flavour.simplified, dish.simplified},
                                                traditional = {flavour.traditional, dish.traditional},
                                                english = {flavour.english, " ", dish.english};
  if (id < kFirstJapaneseRow) return buffs::JoinPieceForms({simplified, traditional, english});
  return buffs::JoinPieceForms({simplified, traditional, english, {flavour.japanese, dish.japanese}});
}

// ---- the rows ----------------------------------------------------------------------------

struct FoodRow {
  int id;
  bool ladder;
  TextForms name;
  NumberText threshold;
  NumberText price;
  int percent;
  BuffConditionSlot link;  // a chain row's node or previous row
};

NumberText DefaultPrice(const NumberText& threshold, bool atThreshold) {
  return atThreshold ? threshold : buffs::DecimalProduct("20", threshold);
}

NumberText PriceOf(int id, const NumberText& threshold, bool atThreshold) {
  if (auto it = kPriceExceptions.find(id); it != kPriceExceptions.end()) return it->second;
  if (IsRootTenPriced(id, threshold)) return RootTenPrice(threshold);
  return DefaultPrice(threshold, atThreshold);
}

void AddLadderRows(std::vector<FoodRow>& rows) {
  const std::vector<int> ids = LadderIds();
  const Texts thresholds = LadderThresholds();
  if (ids.size() != thresholds.size()) throw std::logic_error("ladder thresholds do not match its rows");
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Word& flavour = kFlavours[i % kLadderFlavours];
    const Word& dish = kLadderDishes[i / kLadderFlavours];
    rows.push_back({ids[i], true, FoodName(ids[i], flavour, dish), thresholds[i], PriceOf(ids[i], thresholds[i], false),
                    LadderPercent(ids[i]), {}});
  }
}

void AddChainRows(std::vector<FoodRow>& rows) {
  const std::vector<Chain> chains = Chains();
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const Chain& chain = chains[c];
    const std::vector<int> ids = Ids(chain.first, chain.last);
    if (ids.size() != chain.thresholds.size() || ids.size() != chain.percents.size())
      throw std::logic_error("chain " + std::to_string(chain.first) + " does not match its rows");
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const BuffConditionSlot link = i == 0
                                         ? BuffConditionSlot{UnlockType::BuyInheritID, buffs::WholeNumber(chain.node), "1"}
                                         : BuffConditionSlot{UnlockType::BuyBuffID, buffs::WholeNumber(ids[i - 1]), "1"};
      rows.push_back({ids[i], false, FoodName(ids[i], kFlavours[i], kChainDishes[c]), chain.thresholds[i],
                      PriceOf(ids[i], chain.thresholds[i], chain.price == ChainPrice::Threshold), chain.percents[i],
                      link});
    }
  }
}

// A price as the table order compares it: at three significant digits.
double ComparedPrice(std::string_view price) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, ParseTableNumber(price), std::chars_format::scientific, 2).ptr;
  double compared = 0;
  std::from_chars(text, end, compared);
  return compared;
}

void SortIntoTableOrder(std::vector<FoodRow>& rows) {
  // Each price is parsed and rounded once, not at every comparison.
  std::vector<std::tuple<double, bool, int, std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keys.emplace_back(ComparedPrice(rows[i].price), !rows[i].ladder, rows[i].id, i);
  std::sort(keys.begin(), keys.end());
  std::vector<FoodRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[std::get<3>(key)]));
  rows = std::move(sorted);
}

constexpr StaticText kTwiceAsEfficient = "矿山产出收益翻倍`礦山產出收益翻倍`Mines are twice as efficient.";

TextForms FoodDesc(const FoodRow& row) {
  if (row.percent == 100) return kTwiceAsEfficient;
  return buffs::MinesMoreEfficient(row.percent, buffs::HasJapaneseForm(row.name));
}

void AddFoodRow(BuffsConfig& config, FoodRow&& row) {
  TextForms desc = FoodDesc(row);  // reads the name, which the row hands over below
  AddBuffRow(config, {.id = row.id,
                      .type = BuffType::Biscuit,
                      .name = std::move(row.name),
                      .effects = {{{EffectType::BuildingTotalProducePro, "0", buffs::PercentFactor(row.percent)}, {}, {}}},
                      .conditions = {{{UnlockType::BuildingTotalGetCoin, "0", row.threshold}, row.link, {}}},
                      .desc = std::move(desc),
                      .buyCoin = row.price});
}

}  // namespace

void BuffsConfig::InitTotalProductionBuffs() {
  std::vector<FoodRow> rows;
  AddLadderRows(rows);
  AddChainRows(rows);
  SortIntoTableOrder(rows);
  for (FoodRow& row : rows) AddFoodRow(*this, std::move(row));
}
