#pragma once
// The top-bar features whose pages carry all their logic: the magic store and the
// magic-coin progress page. Their small games have no table row and do nothing;
// the manager keeps them so every feature has its member.

#include "smallgames/core/SmallGame.h"

class MinGameCurrency : public SmallGame {
 public:
  MinGameCurrency() : SmallGame(0, 0) {}
  void Start() {}
  void OnClick() {}
  void Opened() {}
  void Closed() {}
  bool IsOpen() const { return false; }
  bool CheckRedDot() const { return false; }
};

class MinGameMagicCoin : public SmallGame {
 public:
  MinGameMagicCoin() : SmallGame(0, 0) {}
  void Start() {}
};
