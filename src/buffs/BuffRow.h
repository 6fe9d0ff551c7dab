#pragma once
// A buff row written as one record, for the families whose rows differ in more
// than one or two fields. Unused effect and condition slots stay Empty with the
// texts "0" and "0", as the catalogue expects.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "buffs/BuffsConfig.h"

struct BuffEffectSlot {
  EffectType kind = EffectType::Empty;
  std::string target = "0";
  std::string value = "0";
};

struct BuffConditionSlot {
  UnlockType kind = UnlockType::Empty;
  std::string primaryID = "0";
  std::string primaryVal = "0";
};

struct BuffRow {
  int id = 0;
  BuffType type = BuffType::Ordinary;
  std::string name;
  std::array<BuffEffectSlot, 3> effects{};
  std::array<BuffConditionSlot, 3> conditions{};
  std::string desc;
  std::string price;
};

// Hands the row to the catalogue's row builder (no tier, no mine ordinal).
void AddBuffRow(BuffsConfig& config, const BuffRow& row);

// The condition of a row that only its feature unlocks; the two numbers are
// carried as given and never read.
BuffConditionSlot OwnedByFeature(std::string_view primaryID = "0", std::string_view primaryVal = "0");

// A multiplying factor written from its percentage: 10 -> "1.1", -7 -> "0.93",
// 200 -> "3". Percent texts and factor texts come from the same integer, so a
// description never disagrees with its value.
std::string FactorText(int percent);

// "1E+6" with its exponent raised by exponentStep × (k − 1): the k-th step of a
// ladder that multiplies by a power of ten, kept as exact decimal text.
std::string PowerOfTenStep(std::string_view first, int exponentStep, int k);

// first × ratio^(k − 1) in whole numbers, as decimal text.
std::string WholeNumberStep(long long first, long long ratio, int k);

// Row i's entry of a list that gives one value for every row or one per row;
// a list of another length throws.
int EachOrPerRow(const std::vector<int>& values, std::size_t rows, std::size_t i);

// "矿山产出收益加成N%" in every form, with the Japanese form when asked.
std::string MinesMoreEfficientDesc(int percent, bool japanese = false);
