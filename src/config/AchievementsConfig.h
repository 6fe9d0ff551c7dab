#pragma once
// The achievements, filed in groups by the kind of measure; each group is a chain
// reached strictly in table order. Both maps keep insertion order, which every
// walk relies on.

#include <string_view>

#include "config/AchievementInfo.h"
#include "config/RowIcons.h"
#include "config/TableDump.h"
#include "config/UnlockType.h"
#include "platform/base/OrderedMap.h"

class AchievementsConfig : public ConfigTable {
 public:
  using Group = engine::OrderedMap<int, AchievementInfo>;

  // The rows (InitRows), which need no shipped resource, then their icons.
  void Init() override {
    InitRows();
    LookUpIcons();
  }
  void InitRows();
  void LookUpIcons();
  std::string_view TableName() const override { return "AchievementsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Builds one row and files it at the end of its group, opening the group when
  // its kind is new. An id already in the table is a content error: it throws
  // before anything of the row is filed. Name and description are taken as they
  // are (a literal stays a view of itself).
  void InitAchievements(int id, TextForms name, UnlockType unlockType, std::string_view primary1,
                        std::string_view primary2, TextForms desc, RewardType rewardType, int value,
                        std::string_view steamKey);

  engine::OrderedMap<UnlockType, Group>& GetAch() { return m_AchievementTypes; }
  const engine::OrderedMap<UnlockType, Group>& GetAch() const { return m_AchievementTypes; }
  // The group of that kind, or null.
  const Group* GetAchievementInfos(UnlockType type) const;
  const AchievementInfo* GetAchievementInfosByID(UnlockType type, int id) const;
  // The group of that id; Empty when the table has no such id.
  UnlockType GetAchTypeByID(int id) const;
  // The kind of the idx-th group; Empty outside the groups.
  UnlockType GetAchTypeByIdx(int idx) const;
  // The idx-th row in table order, or null.
  const AchievementInfo* GetAchByIdx(int idx) const;
  int GetCount() const { return static_cast<int>(m_AchievementIDs.size()); }

  // The unlock pass: in every group, from the first locked row on, marks each row
  // whose condition holds as reached, up to the first that fails. Returns how
  // many rows it reached.
  int CheckAchievementUnlock() const;

  // Every row's id and group, in table order.
  engine::OrderedMap<int, UnlockType> m_AchievementIDs;
  engine::OrderedMap<UnlockType, Group> m_AchievementTypes;

 private:
  RowIcons m_Icons{"Art/Achievements/"};
};
