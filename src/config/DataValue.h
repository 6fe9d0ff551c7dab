#pragma once
// One slot of the player's effect values: the kind and its current value.

#include "config/EffectType.h"

class DataValue {
 public:
  explicit DataValue(EffectType type, double data = 0) : Type(type), Data(data) {}

  // Back to the value before any bonus: 1 for multiplied kinds, 0 for special
  // and set kinds; the marker kinds keep what they hold.
  void Clear() {
    switch (GetEffectClass(Type)) {
      case EffectClass::Multiply: Data = 1; break;
      case EffectClass::Special:
      case EffectClass::Set: Data = 0; break;
      case EffectClass::None: break;
    }
  }

  EffectType Type;
  double Data;
};
