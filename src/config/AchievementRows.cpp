/*
 * Turns short descriptions of achievement groups into complete table rows. The run helpers expand
 * a list of thresholds into calls to Add, which settles the row's name and platform code and hands
 * the result to the table. Codes come from a counter inside the AchievementRows object, so the
 * order of the Add calls decides which row gets which code. The whole catalogue therefore has to
 * go through one object, in a fixed order.
 */
#include "config/AchievementRows.h"

#include <array>
#include <utility>

#include "config/TextConfigFormat.h"
#include "toolkit/TextForms.h"

namespace achievementrows {

namespace {

constexpr std::array<Reward, 7> kRewardCycle{G60, G60, C5, G60, G60, C5, M2};
constexpr std::array<Reward, 4> kFourSteps{G60, G60, C5, M2};

// Names were given to these rows; every other row's name follows its group.
struct QuotedNameRow {
  int id;
  StaticText name;
};
// A name here replaces the derived one as it stands, with just the forms written, whatever forms
// the description has.
constexpr QuotedNameRow kQuotedNames[] = {
    {18010, "萌新玩家`萌新玩家`New players"},
    {20001, "第一桶金`第一桶金`The first pot of gold"},
    {20201, "矿工先锋`礦工先鋒`Miner Pioneer"},
    {20480, "锋芒的钻石`鋒芒的鑽石`Sharp diamond"},
    {22038, "创世之潮`創世之潮`Genesis Tide`創世の潮"},
    {20503, "突破的矿产"},
    {21507, "宝箱神话`寶箱神話`Treasure Box Myth"},
};

// The rows that carry a platform code: id ranges, some of them even ids only.
struct CodeRange {
  int first;
  int last;
  bool evenOnly;
};
// Both ends of a range count. Adding or removing a row here moves the code of every code-carrying
// row filed after it.
constexpr CodeRange kCodeRows[] = {
    {18010, 18015, false}, {20002, 20046, true}, {20048, 20092, true}, {20094, 20106, true},
    {20147, 20166, false}, {20481, 20487, false}, {20808, 20808, false}, {20836, 20836, false},
};

// The codes count up from 170, leaving out a few numbers, and are written as
// n / 32, "_", n % 32.
constexpr int kFirstCodeNumber = 170;
// The first number, 170, gives "5_10", since 170 = 5 * 32 + 10.
constexpr int kCodeBase = 32;
// Inclusive ranges: after 215 come 222 and 223, then 236.
constexpr std::pair<int, int> kSkippedCodeNumbers[] = {{210, 210}, {216, 221}, {224, 235}};

bool CarriesPlatformCode(int id) {
  for (const CodeRange& range : kCodeRows)
    if (id >= range.first && id <= range.last && (!range.evenOnly || id % 2 == 0)) return true;
  return false;
}

bool IsSkippedCodeNumber(int n) {
  for (const auto& [first, last] : kSkippedCodeNumbers)
    if (n >= first && n <= last) return true;
  return false;
}

const StaticText* QuotedName(int id) {
  for (const QuotedNameRow& row : kQuotedNames)
    if (row.id == id) return &row.name;
  return nullptr;
}

// Whether the fourth form (after the third '`') is there and not empty.
bool HasJapaneseForm(std::string_view text) {
  // Steps past three separators, leaving at on the first character of the fourth form. "a`b`c`d"
  // stops at d and gives true; "a`b`c`" stops at the end and gives false.
  std::size_t at = 0;
  for (int separators = 0; separators < 3; ++separators) {
    at = text.find(TextForms::kSeparator, at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  return at < text.size() && text[at] != TextForms::kSeparator;
}

std::string DerivedName(const NameForms& forms, const Threshold& threshold, const MineText* mine, bool japanese) {
  const std::pair<std::string_view, std::string_view> parts[] = {{forms.hans, mine ? mine->hans : ""},
                                                                 {forms.hant, mine ? mine->hant : ""},
                                                                 {forms.en, mine ? mine->en : ""},
                                                                 {japanese ? forms.ja : "", mine ? mine->ja : ""}};
  // Each form is its pattern filled with the threshold and the material.
  textformat::FilledForm filled[std::size(parts)];
  // Empty patterns are closed up, not kept as blank forms, so a group may leave out forms only
  // from the end; a gap in the middle would move later languages forward.
  std::size_t count = 0;
  for (const auto& [pattern, material] : parts)
    if (!pattern.empty()) filled[count++] = {pattern, {threshold.shown, material}, 2};
  return textformat::JoinFilled({filled, count});
}

}  // namespace

// firstStep counts from 1, hence the minus one. From step 6, k = 0 gives C5, k = 1 gives M2 and k
// = 2 wraps to G60.
Reward CycleReward(int firstStep, int k) { return kRewardCycle[static_cast<std::size_t>(firstStep - 1 + k) % 7]; }

Reward FourStepReward(int k) { return kFourSteps[static_cast<std::size_t>(k) % 4]; }

ShortText Digits(long long n) {
  ShortText digits;
  digits << n;
  return digits;
}

Threshold Count(long long n) { return {Digits(n), Digits(n)}; }

// The stored and the shown text switch notation at different exponents: 5 gives 100000 for both, 6
// stores 1000000 but shows 10^6, and 21 stores 1E+21 and shows 10^21.
Threshold PowerOfTen(int exponent) {
  constexpr int kLastPlainExponent = 20;
  constexpr int kFirstShortenedExponent = 6;
  constexpr std::string_view kZeros = "00000000000000000000";
  ShortText digits;
  if (exponent <= kLastPlainExponent) digits << "1" << kZeros.substr(0, static_cast<std::size_t>(exponent));
  Threshold threshold;
  if (exponent <= kLastPlainExponent)
    threshold.number = digits;
  else
    threshold.number << "1E+" << exponent;
  if (exponent < kFirstShortenedExponent)
    threshold.shown = digits;
  else
    threshold.shown << "10^" << exponent;
  return threshold;
}

// last is included only when a step lands on it: 1 to 10 by 4 gives 1, 5, 9. The step must be
// positive, or the loop would not end.
std::vector<long long> Range(long long first, long long last, long long step) {
  std::vector<long long> values;
  for (long long v = first; v <= last; v += step) values.push_back(v);
  return values;
}

std::vector<long long> Join(std::initializer_list<std::vector<long long>> parts) {
  std::vector<long long> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

AchievementRows::AchievementRows(AchievementsConfig& table) : table_(table), nextCodeNumber_(kFirstCodeNumber) {}

// Skips before taking a number, so the counter may rest on a skipped one between calls: 209 gives
// "6_17" and the next call gives "6_19".
ShortText AchievementRows::NextPlatformCode() {
  while (IsSkippedCodeNumber(nextCodeNumber_)) ++nextCodeNumber_;
  const int n = nextCodeNumber_++;
  ShortText code;
  code << n / kCodeBase << "_" << n % kCodeBase;
  return code;
}

void AchievementRows::Add(int id, const NameForms& name, UnlockType type, std::string_view primary1,
                          const Threshold& threshold, TextForms desc, Reward reward, const MineText* mine) {
  const StaticText* quoted = QuotedName(id);
  // The description is checked for a Japanese form here, before it is moved into the table below.
  TextForms rowName = quoted ? TextForms(*quoted) : DerivedName(name, threshold, mine, HasJapaneseForm(desc.joined()));
  // Rows without a code must not call NextPlatformCode, as each call uses up a number.
  const ShortText code = CarriesPlatformCode(id) ? NextPlatformCode() : ShortText();
  table_.InitAchievements(id, std::move(rowName), type, primary1, threshold.number, std::move(desc), reward.type,
                          reward.value, code);
}

void AchievementRows::CycleRun(int firstId, const NameForms& name, UnlockType type, StaticText desc,
                               const std::vector<long long>& thresholds, int firstStep) {
  // Ids rise by one per threshold, so the run occupies as many consecutive ids as the list has
  // values.
  for (std::size_t k = 0; k < thresholds.size(); ++k)
    Add(firstId + static_cast<int>(k), name, type, "0", Count(thresholds[k]), desc,
        CycleReward(firstStep, static_cast<int>(k)));
}

void AchievementRows::Rows(const NameForms& name, UnlockType type, StaticText desc,
                           std::initializer_list<Row> rows) {
  for (const Row& row : rows) Add(row.id, name, type, "0", Count(row.threshold), desc, row.reward);
}

}  // namespace achievementrows
