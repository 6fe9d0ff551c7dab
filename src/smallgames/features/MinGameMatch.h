#pragma once
// The challenge's two output boosts: the save's seconds left of the ad timer
// (GameMatchTimer, at most a day) and of the magic-bottle timer
// (GameMatchMagicCoinTimer), counted down once per game second of play only, so
// they stand still while the game is closed or out of StartGame.

#include "smallgames/core/SmallGame.h"

class MinGameMatch : public SmallGame {
 public:
  MinGameMatch();

  void Start() {}
  void OnClick() {}
  void ButtonReward() {}
  void Opened() {}
  void Closed() {}
  // Once per game second: each running timer drops by one.
  void Update();
  // The extra minutes an ad adds: 60 with node 7215, else 20 with node 7214, else 0.
  int GetPro() const;

  float UpdateTimer = 0;
};
