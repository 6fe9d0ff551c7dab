#pragma once
// The eight medal series: their ids, the bonus kind each feeds and the condition
// of each medal beyond the previous one of its series being owned. The first
// series is free; the others cost the medal's magic bottles.

#include <vector>

#include "config/MedalAttType.h"
#include "config/MedalInfo.h"
#include "config/TextType.h"

struct MedalData;
class UserControl;

namespace medals {

// One medal's condition: what the player state must show (besides the previous
// medal and the price) and, for the free medals, the toast when it does not.
struct MedalRule {
  int id = 0;
  MedalAttType kind = MedalAttType::Empty;
  bool free = false;
  bool (*condition)(UserControl& user, int threshold) = nullptr;
  int threshold = 0;
  TextType refusal = TextType::Empty;
};

// Every medal in series order, each series in id order.
const std::vector<MedalRule>& Rules();
// The medal's rule; null for an id that is not a medal.
const MedalRule* RuleOf(int id);
// Whether the medal id was the first of its series.
bool IsFirstOfSeries(int id);
// The row's value of kind (value1 to value8); 0 for Empty and End.
double ValueOf(const MedalInfo& row, MedalAttType kind);
// Whether a save record counts as owned.
bool IsOwned(const MedalData* record);

}  // namespace medals
