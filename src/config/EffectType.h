#pragma once
// The 41 kinds of effect that bought buffs and inherit nodes carry, and the class
// that decides how an effect of each kind is applied.

#include "platform/base/EnumNames.h"

#define EFFECT_TYPES(X)                   \
  X(Empty, 0)                             \
  X(A001, 1)                              \
  X(BuildingProduce, 2)                   \
  X(BuildingProduceHierarchyLabel, 3)     \
  X(BuildingPrice, 4)                     \
  X(MinerProduce, 5)                      \
  X(MonsterProduce, 6)                    \
  X(MonsterOneProduce, 7)                 \
  X(MonsterTypeProduce, 8)                \
  X(GlitterVeilProduce, 9)                \
  X(Qimeila, 10)                          \
  X(UnlockMonsterID, 11)                  \
  X(A002, 12)                             \
  X(BuildingProducePro, 13)               \
  X(TotalProducePro, 14)                  \
  X(BuildingTotalProducePro, 15)          \
  X(MonsterTotalProducePro, 16)           \
  X(TotalPricePro, 17)                    \
  X(BuildingTotalPricePro, 18)            \
  X(BuffTotalPricePro, 19)                \
  X(CoordinationTotalPricePro, 20)        \
  X(CandlePricePro, 21)                   \
  X(GoldenCookiesPro, 22)                 \
  X(GoldenCookiesLoadTimePro, 23)         \
  X(ReindeerSpeedPro, 24)                 \
  X(ReindeerTimePro, 25)                  \
  X(ReindeerProducePro, 26)               \
  X(GoldenSwitchPro, 27)                  \
  X(OfflineRevenuePro, 28)                \
  X(OmnipotentMiner, 29)                  \
  X(A003, 30)                             \
  X(BeginnerLuck, 31)                     \
  X(HierarchyLabel, 32)                   \
  X(HierarchyLabelBuilding, 33)           \
  X(DisplayInformation, 34)               \
  X(MonsterInitLevel, 35)                 \
  X(MinerInitLevel, 36)                   \
  X(OfflineRevenueBestSecondTime, 37)     \
  X(GlitterVeilInterruption, 38)          \
  X(A004, 39)                             \
  X(End, 40)
ENGINE_ENUM(EffectType, EFFECT_TYPES)

// How an effect of a kind is applied: special kinds have a rule of their own
// (they change mine and monster rows or several values), multiplied kinds start
// from 1, set kinds from 0; the others (the markers A001 to A004, Empty, End) do
// nothing.
enum class EffectClass { None, Special, Multiply, Set };

constexpr EffectClass GetEffectClass(EffectType type) {
  const int value = static_cast<int>(type);
  if (value >= 2 && value <= 11) return EffectClass::Special;
  if (value >= 13 && value <= 29) return EffectClass::Multiply;
  if (value >= 31 && value <= 38) return EffectClass::Set;
  return EffectClass::None;
}
