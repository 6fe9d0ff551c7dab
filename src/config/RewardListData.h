#pragma once
#include "config/BattleInfo.h"

// The reward of one won challenge level, built on demand.
class RewardListData {
 public:
  double lanping = 0;  // blue potions
  double lvping = 0;   // green potions
  double huotui = 0;   // ham
  int mofaping = 0;    // magic bottles
  int role_id = 0;     // the hero that receives the fragments
  int role_num = 0;    // hero fragments
  // The row of the player's current level; null past the last level.
  const BattleInfo* info = nullptr;
  // Monster cards of info's form; none without a row.
  int monster_num = 0;

  void InitData(int battleLevel);
};
