/*
 * Holds the medal conditions as one flat table and answers lookups on it. BuildRules lays the
 * series out one after the other, and a medal's id comes from its place in its series, so the
 * order of the entries matters. Each condition is a plain function that gets the player state and
 * the rule's threshold, whose meaning depends on that function: a least count, a hero id or a node
 * id.
 */
#include "smallgames/features/MedalSeries.h"

#include "config/MedalData.h"
#include "core/state/UserControl.h"

namespace medals {

namespace {

bool Ascensions(UserControl& user, int least) { return user.SData && user.SData->MagicArrayNum >= least; }
bool LoginDays(UserControl& user, int least) { return user.UData.AccumulatedDays >= least; }
bool ChallengeLevel(UserControl& user, int least) { return user.SData && user.SData->BattleDatas.L >= least; }
bool HeroOwned(UserControl& user, int hero) { return user.CheckRoleState(hero); }
bool NodeBought(UserControl& user, int node) { return user.CheckInheritBuy(node); }
// Stands in where nothing beyond the price and the previous medal is asked, so each rule in the
// table has a condition that can be called without a null test.
bool PriceOnly(UserControl&, int) { return true; }

std::vector<MedalRule> BuildRules() {
  using A = MedalAttType;
  std::vector<MedalRule> rules;
  // A series: its first id, kind and each medal's (condition, threshold).
  auto series = [&rules](int first, A kind, bool free, std::vector<MedalRule> medals) {
    for (std::size_t n = 0; n < medals.size(); ++n) {
      MedalRule rule = medals[n];
      // The second series below starts at 50011 and the third at 50021, so the third entry of the
      // latter becomes 50023 and needs level 451. An entry inserted in the middle would shift the
      // ids of those after it.
      rule.id = first + static_cast<int>(n);
      rule.kind = kind;
      rule.free = free;
      rules.push_back(rule);
    }
  };
  series(50001, A::Gold, true,
         {{.condition = Ascensions, .threshold = 1, .refusal = TextType::WPText126},
          {.condition = LoginDays, .threshold = 2, .refusal = TextType::WPText127},
          {.condition = LoginDays, .threshold = 3, .refusal = TextType::WPText128}});
  auto priced = [](auto condition, std::vector<int> thresholds) {
    std::vector<MedalRule> medals;
    for (int threshold : thresholds) medals.push_back({.condition = condition, .threshold = threshold});
    return medals;
  };
  // PriceOnly ignores its threshold; the four zeros are there to produce four medals.
  series(50011, A::ChallengeAtt, false, priced(PriceOnly, {0, 0, 0, 0}));
  series(50021, A::BattlePro, false, priced(ChallengeLevel, {351, 401, 451, 501}));
  series(50031, A::EXP, false, priced(Ascensions, {3, 9, 18, 27}));
  // Here 109 is the hero that must be owned, not an amount to reach.
  series(50041, A::GoldenKey, false, {{.condition = HeroOwned, .threshold = 109}, {.condition = PriceOnly},
                                      {.condition = PriceOnly}, {.condition = PriceOnly}});
  series(50051, A::OffLinePro, false, {{.condition = NodeBought, .threshold = 7031}, {.condition = PriceOnly},
                                       {.condition = PriceOnly}, {.condition = PriceOnly}});
  series(50061, A::MatchPro, false, {{.condition = NodeBought, .threshold = 7187}, {.condition = PriceOnly},
                                     {.condition = PriceOnly}, {.condition = PriceOnly}});
  series(50071, A::GoldPro, false, priced(ChallengeLevel, {101, 201, 401, 601}));
  return rules;
}

}  // namespace

const std::vector<MedalRule>& Rules() {
  // Built at the first call and never changed after it, so the pointers RuleOf hands out stay
  // valid.
  static const std::vector<MedalRule> rules = BuildRules();
  return rules;
}

const MedalRule* RuleOf(int id) {
  for (const MedalRule& rule : Rules())
    if (rule.id == id) return &rule;
  return nullptr;
}

// Works on the last digit: 50021 passes, 50022 does not. It relies on each series starting at an
// id that ends in 1 and having at most ten medals; it does not check that the id is in the table.
bool IsFirstOfSeries(int id) { return id % 10 == 1; }

double ValueOf(const MedalInfo& row, MedalAttType kind) {
  switch (kind) {
    case MedalAttType::ChallengeAtt: return row.value1;
    case MedalAttType::Gold: return row.value2;
    case MedalAttType::BattlePro: return row.value3;
    case MedalAttType::EXP: return row.value4;
    case MedalAttType::GoldenKey: return row.value5;
    case MedalAttType::OffLinePro: return row.value6;
    case MedalAttType::MatchPro: return row.value7;
    case MedalAttType::GoldPro: return row.value8;
    default: return 0;
  }
}

// A missing record counts as not owned, and so does one in state N; each other state counts as
// owned.
bool IsOwned(const MedalData* record) { return record && record->S != InfoState::N; }

}  // namespace medals
