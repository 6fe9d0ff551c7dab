#pragma once
// The rules the achievement catalogue is written with: the rewards and their
// seven-step cycle, threshold texts, row names made from a group's name forms,
// and the platform codes handed out in table order.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/AchievementsConfig.h"
#include "config/MineTexts.h"
#include "config/RewardType.h"
#include "config/UnlockType.h"
#include "toolkit/InPlaceText.h"
#include "toolkit/TextForms.h"

namespace achievementrows {

struct Reward {
  RewardType type;
  int value;
};

inline constexpr Reward G60{RewardType::G, 60};
inline constexpr Reward G180{RewardType::G, 180};
inline constexpr Reward G300{RewardType::G, 300};
inline constexpr Reward C5{RewardType::C, 5};
inline constexpr Reward C10{RewardType::C, 10};
inline constexpr Reward M2{RewardType::M, 2};
inline constexpr Reward M5{RewardType::M, 5};
inline constexpr Reward M10{RewardType::M, 10};

// The reward of the k-th row (from 0) of a run that follows the cycle
// G60 G60 C5 G60 G60 C5 M2 from step firstStep (1 to 7), wrapping after step 7.
Reward CycleReward(int firstStep, int k);
// The short run G60 G60 C5 M2 that some tails repeat.
Reward FourStepReward(int k);

// A threshold, a mine id or a platform code, written in place (at most 21
// characters: "1" and twenty zeros).
using ShortText = toolkit::InPlaceText<24>;

// A number's digits, written in place.
ShortText Digits(long long n);

// A threshold as the row stores it and as its name shows it.
struct Threshold {
  // The Primary2 text: plain digits up to 10^20, "1E+21" and up beyond.
  ShortText number;
  // Plain digits below a million, "10^e" for the large powers of ten.
  ShortText shown;
};
Threshold Count(long long n);
Threshold PowerOfTen(int exponent);

// Whole numbers first, first + step, ... up to last.
std::vector<long long> Range(long long first, long long last, long long step);
std::vector<long long> Join(std::initializer_list<std::vector<long long>> parts);

// A group's name pattern in each language form: {0} is the threshold, {1} the
// mine's material in that form. An empty form is left out, so a pattern with only
// the Simplified Chinese form gives one-form names.
struct NameForms {
  std::string_view hans;
  std::string_view hant = {};
  std::string_view en = {};
  std::string_view ja = {};
};

class AchievementRows {
 public:
  explicit AchievementRows(AchievementsConfig& table);

  // Files one row. Its name is the quoted name of the row where it has one,
  // else the group's pattern filled with the threshold (and mine), with a
  // Japanese form exactly when the description has one. The row takes the next
  // platform code when it is one of the rows that carry one.
  void Add(int id, const NameForms& name, UnlockType type, std::string_view primary1, const Threshold& threshold,
           TextForms desc, Reward reward, const MineText* mine = nullptr);

  // Rows firstId, firstId + 1, ... with these thresholds, their rewards
  // following the cycle from firstStep.
  void CycleRun(int firstId, const NameForms& name, UnlockType type, StaticText desc,
                const std::vector<long long>& thresholds, int firstStep);

  struct Row {
    int id;
    long long threshold;
    Reward reward;
  };
  // Rows in the given order with their own thresholds and rewards.
  void Rows(const NameForms& name, UnlockType type, StaticText desc, std::initializer_list<Row> rows);

 private:
  ShortText NextPlatformCode();

  AchievementsConfig& table_;
  int nextCodeNumber_;
};

// The groups of the catalogue that are filed per mine, in table order.
void AddMineIncomeRows(AchievementRows& rows);
void AddMineLevelRows(AchievementRows& rows);
void AddMineQualityRows(AchievementRows& rows);

}  // namespace achievementrows
