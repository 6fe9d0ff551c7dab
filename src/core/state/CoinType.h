#pragma once
#include "platform/base/EnumNames.h"

// Keys of the save's gold balances: spendable gold, gold earned in the current
// run, gold earned or spent while two festival seasons are open, and the magic
// coins the next ascension would grant. Empty and End are kept at 0.
#define COIN_TYPES(X)           \
  X(Empty, 0)                   \
  X(GoldenCoin, 1)              \
  X(GoldenCoinSum, 2)           \
  X(GoldenValentinesDay, 3)     \
  X(GoldenBusinessFestival, 4)  \
  X(MagicCoinRound, 5)          \
  X(End, 6)
ENGINE_ENUM(CoinType, COIN_TYPES)
