#pragma once
// The daily sign-in's small game: it answers whether a claim is open. The board's
// counters are the game server's (UserInfo: the login days, the next board day and
// the login day of the last claim); only its replies move them.

#include "smallgames/core/SmallGame.h"

class MinGameDailyRewards : public SmallGame {
 public:
  // The last day of the board; a counter above it means the board is done.
  static constexpr int kLastDay = 21;

  MinGameDailyRewards() : SmallGame(0, 0) {}

  void Start() {}
  void OnClick() {}
  void Opened() {}
  void Closed() {}
  bool Receive() { return false; }

  // A claim is open: the next board day lies on the board and today's login day
  // has not been claimed yet.
  bool CheckRedDot() const;
};
