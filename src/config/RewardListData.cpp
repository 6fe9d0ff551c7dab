#include "config/RewardListData.h"

#include <cmath>

#include "config/GameConfig.h"
#include "config/MonstersBattleConfig.h"
#include "core/state/UserControl.h"

void RewardListData::InitData(int battleLevel) {
  mofaping = 5;
  if (battleLevel == 1) {
    lanping = 200;
    lvping = 50;
    huotui = 3;
    role_num = 2;
    monster_num = 2;
  } else {
    const double hp = battleLevel < 1 ? 1 : MonstersBattleConfig::GetBossHP(battleLevel);
    lanping = std::ceil(hp / 3);
    lvping = std::ceil(hp / 360);
    huotui = std::ceil((hp / 3) / std::pow(1.07, battleLevel));
    // The division is done in single precision.
    role_num = 2 * static_cast<int>(std::ceil(static_cast<float>(battleLevel) / 10.0f));
    monster_num = role_num;
  }
  role_id = UserControl::Instance->GetRoleDatasByRandom();
  info = GameConfig::Instance->m_MonstersBattleConfig->GetMonsterBattleInfosByMatchLevel(0);
  // Past the last level there is no form to give cards of.
  if (!info) monster_num = 0;
}
