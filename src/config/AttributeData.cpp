/*
 * Resets a fighter's health and defence, and asks the role table for maximum attack, which needs
 * GameConfig::Instance to exist.
 */
#include "config/AttributeData.h"

#include "config/GameConfig.h"

void AttributeData::Init(int id) {
  if (id <= 1000) return;
  HP = 100;
  Defense = 0;
}

void AttributeData::AddHP(double hp) {
  HP = hp;
  Defense = 0;
}

double AttributeData::GetAttackMax(int id, int monsterNum) const {
  return GameConfig::Instance->m_RolesConfig->ComputeAttributeRole(id, AttributeDataType::AttackMax, monsterNum);
}
