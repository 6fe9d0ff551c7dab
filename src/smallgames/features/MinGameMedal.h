#pragma once
// The medal sums: every owned medal adds its value to the one bonus kind of its
// series; the offline factor is instead the product of the owned offline medals.
// Production, offline earnings, the challenge and the challenge rewards read the
// sums through GetValue; they are rebuilt at every load of "Main" and after each
// claim.

#include "config/MedalAttType.h"
#include "platform/base/OrderedMap.h"
#include "smallgames/core/SmallGame.h"

class MinGameMedal : public SmallGame {
 public:
  // Every kind, Empty to End, at 0.
  MinGameMedal();

  void Start() { Opened(); }
  void OnClick() {}
  void Closed() {}

  // Rebuilds every sum from the owned medals of the save.
  void Opened();
  // The kind's sum; 0 for a kind the map lacks.
  double GetValue(MedalAttType type) const;
  // The kind's value when no medal is owned: 1 for the product OffLinePro, 0 for
  // the sums.
  static double WithoutMedals(MedalAttType type) { return type == MedalAttType::OffLinePro ? 1 : 0; }

  engine::OrderedMap<MedalAttType, double> m_Value;
};
