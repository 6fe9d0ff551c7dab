#pragma once
// Rules the feature-owned and festival row families share on top of BuffRow.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "buffs/BuffRow.h"

// The condition of a row that only its feature unlocks; the two numbers are
// carried as given and never read.
BuffConditionSlot OwnedByFeature(std::string_view primaryID = "0", std::string_view primaryVal = "0");

// "1E+6" with its exponent raised by exponentStep × (k − 1): the k-th step of a
// ladder that multiplies by a power of ten, kept as exact decimal text.
buffs::NumberText PowerOfTenStep(std::string_view first, int exponentStep, int k);

// first × ratio^(k − 1) in whole numbers, as decimal text.
buffs::NumberText WholeNumberStep(long long first, long long ratio, int k);

// Row i's entry of a list that gives one value for every row or one per row;
// a list of another length throws.
int EachOrPerRow(const std::vector<int>& values, std::size_t rows, std::size_t i);

// Effect: all mines' output raised by `percent`.
BuffEffectSlot AllMinesGain(int percent);

// The text with its first letter in lower case ("Coal" -> "coal").
std::string LowerFirst(std::string_view text);

// "Mines are N% more efficient." in every form of a festival row; rows from
// 70950 on add the Japanese form "鉱山産出+N%".
std::string FestivalMinesDesc(int id, int percent);

// Rows from 70950 on carry a fourth, Japanese form.
constexpr int kFirstJapaneseBuff = 70950;
