/*
 * Publishes the battle object that awoke last; destroying an older one leaves Instance alone.
 */
#include "core/world/BattleControl.h"

BattleControl* BattleControl::Instance = nullptr;

void BattleControl::Awake() { Instance = this; }

void BattleControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
