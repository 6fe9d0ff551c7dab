/*
 * Derives slots, number texts and descriptions for buff rows from a start value, a percent or a
 * step k counted from 1. The functions share no state, so they can be called in any order.
 */
#include "buffs/BuffRowRules.h"

#include <stdexcept>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffTexts.h"

BuffConditionSlot OwnedByFeature(std::string_view primaryID, std::string_view primaryVal) {
  return {UnlockType::UnlockedFunction, primaryID, primaryVal};
}

buffs::NumberText PowerOfTenStep(std::string_view first, int exponentStep, int k) {
  const auto e = first.find("E+");
  if (e == std::string_view::npos) throw std::logic_error("a ladder start without an exponent");
  // The cut keeps the sign: "1E+6" with exponentStep 3 and k = 3 reads "+6" and gives 6 + 3 × 2 =
  // 12.
  const int exponent = buffs::ExponentOf(first.substr(e + 1)) + exponentStep * (k - 1);
  return buffs::Scientific(first.substr(0, e), exponent);
}

buffs::NumberText WholeNumberStep(long long first, long long ratio, int k) {
  long long value = first;
  // The first step multiplies nothing: 5 with ratio 10 gives 5 for k = 1 and 500 for k = 3. Every
  // product must fit a long long.
  for (int step = 1; step < k; ++step) value *= ratio;
  return buffs::WholeNumber(value);
}

int EachOrPerRow(const std::vector<int>& values, std::size_t rows, std::size_t i) {
  if (values.size() == 1) return values.front();
  if (values.size() != rows) throw std::logic_error("a list needs one value, or one per row");
  return values.at(i);
}

BuffEffectSlot AllMinesGain(int percent) {
  return {EffectType::BuildingTotalProducePro, "0", buffs::PercentFactor(percent)};
}

std::string LowerFirst(std::string_view text) {
  std::string lower(text);
  if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  return lower;
}

std::string FestivalMinesDesc(int id, int percent) {
  std::string desc = buffs::MinesMoreEfficient(percent, false);
  // Appended here, not asked of MinesMoreEfficient, whose Japanese form has a full-width plus
  // sign.
  if (id >= kFirstJapaneseBuff) desc.append("`鉱山産出+").append(buffs::WholeNumber(percent)).append("%");
  return desc;
}
