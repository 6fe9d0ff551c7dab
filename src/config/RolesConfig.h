#pragma once
// The hero table: ten heroes, 37 quality rows, and the rules that turn a hero's
// saved progress into costs, attributes, combat power and open positions.

#include <string_view>
#include <vector>

#include "config/AttributeDataType.h"
#include "config/RoleQualityInfo.h"
#include "config/RolesInfo.h"
#include "config/TableDump.h"
#include "config/TalentType.h"
#include "platform/base/OrderedMap.h"

class RolesConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "RolesConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitRoles(int id, std::string_view name, TalentType type, double talentTypePro, std::string_view channelDesc,
                 std::string_view url);
  void InitRoleQualityInfo(int lv, int pro, int sum_pro);

  const engine::OrderedMap<int, RolesInfo>& GetRoleInfos() const { return m_RoleInfos; }
  const RolesInfo* GetRoleInfosByID(int id) const { return m_RoleInfos.Get(id); }
  const RoleQualityInfo* GetRoleQualityInfoByLv(int lv) const { return m_RoleQualityInfo.Get(lv); }

  // One attribute of hero id from its saved record, rounded to 5 decimals (ties to
  // even); 0 for a hero without a row or record. AttackMax is shared among
  // monsterNum monsters and varies by a fresh factor of 1 to 1.2 on every call.
  double ComputeAttributeRole(int id, AttributeDataType type, int monsterNum) const;

  // Breakthrough levels (10, then every multiple of 25) cost green potions.
  static bool GetRoleLevelUpNode(int currentLevel);
  // The level multiplier of the attributes.
  static double GetRoleLevelUpNode2(int currentLevel);
  // The gain of a breakthrough as the roles panel shows it.
  static int GetRoleLevelUpNodeShow(int currentLevel);

  // Potions for the next level: blue for flag 1, green for any other flag.
  double GetLvUpNum(int flag, int id) const;
  bool LvUp(int id) const;
  // Fragments for the next quality level.
  int GetLvUpQualityNum(int id) const;
  void AddLvUpQualityNum(int id, int tmp) const;
  // Adds the whole part of tmp to the blue potions for flag 1, else to the green ones.
  void AddLvUpNum(int flag, double tmp) const;
  // Adds the whole part of tmp to the ham.
  void AddLvUpAttributeNum(double tmp) const;
  bool LvUpQuality(int id) const;
  // Ham for the next attribute level.
  double GetLvUpAttributeNum(int id) const;
  bool LvUpAttribute(int id) const;

  // The highest open hero position at the saved challenge level.
  static int GetUlockNode();
  // The challenge level that opens hero position i (0 for positions that never open).
  static int GetUlock(int i);
  // The owned heroes at open positions, in the save's hero order.
  static std::vector<int> OpenOwnedRoles();
  // Recomputes the save's CombatAttNum over the owned heroes at open positions.
  void CombatAttNum() const;

  engine::OrderedMap<int, RolesInfo> m_RoleInfos;
  engine::OrderedMap<int, RoleQualityInfo> m_RoleQualityInfo;

 private:
  void InitRoleRows();
  void InitQualityRows();
};
