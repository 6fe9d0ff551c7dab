#pragma once
// The game events that several panels follow, published on the game-event bus
// under their member names.

#include "platform/base/EnumNames.h"
#include "platform/feedback/GameEventBus.h"

#define TS_EVENTS(X)            \
  X(BuffsStateBuy, 4)           \
  X(GoldenCoinChange, 5)        \
  X(CurrencyChange, 6)          \
  X(CandyBarChange, 7)          \
  X(ReceiveChange, 8)           \
  X(EquipmentChange, 9)         \
  X(buffTotalPriceChange, 10)
ENGINE_ENUM(TSEvent, TS_EVENTS)

// Delivers the event to every current listener before returning.
inline void TriggerGameEvent(TSEvent event) { engine::GameEventBus::Trigger(engine::EnumToName(event)); }
