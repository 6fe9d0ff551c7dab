#pragma once
// The buff catalogue: the upgrades and the tier labels, built once by Init.
//
// Rows have two orders. Table order is the order of the builder calls (lookups
// by position). Group order files every row under its unlock key, keys in the
// order of their first row and rows of a key in table order; the unlock pass and
// the creation of the player's buff records walk it.

#include <string>
#include <string_view>
#include <vector>

#include "buffs/BuffInfo.h"
#include "buffs/HierarchyLabelInfo.h"
#include "config/RowIcons.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class BuffsConfig : public ConfigTable {
 public:
  using BuffGroup = engine::OrderedMap<int, BuffInfo>;

  // The rows (InitRows), then their icons (LookUpIcons): the rows need nothing
  // else, so they may build before the shipped resources are registered.
  void Init() override;
  void InitRows();
  void LookUpIcons();
  std::string_view TableName() const override { return "BuffsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Files a tier label; a stratum given twice throws.
  void InitHierarchyLabelInfos(int stratum, std::string_view name, std::string_view desc, std::string_view color);
  // Builds one row and files it under its unlock key; an id given twice or a
  // numeric text that is not a number throws. Name and description are taken
  // as they are (a literal stays a view of itself).
  void InitBuffs(int id, BuffType type, TextForms name, EffectType effectType, std::string_view targetID,
                 std::string_view targetVal, EffectType effectType2, std::string_view targetID2,
                 std::string_view targetVal2, EffectType effectType3, std::string_view targetID3,
                 std::string_view targetVal3, UnlockType buffUnlockType, std::string_view primaryID,
                 std::string_view primaryVal, UnlockType buffUnlockType2, std::string_view primaryID2,
                 std::string_view primaryVal2, UnlockType buffUnlockType3, std::string_view primaryID3,
                 std::string_view primaryVal3, TextForms desc, std::string_view buyCoin, int stratum,
                 int group);

  // Unlock key -> rows of that key, in group order.
  const engine::OrderedMap<std::string, BuffGroup>& GetBuffInfos() const { return m_Buffs; }
  // The row of that id, or null.
  const BuffInfo* GetBuffInfosByID(int id) const;
  // The row at position idx in table order, or null outside 0 .. count - 1.
  const BuffInfo* GetBuffsByIdx(int idx) const;
  int GetCount() const { return m_Count; }
  // The tier label the row shows, or null: only for a row with a tier and a mine
  // ordinal 1 to 20, once the effect values HierarchyLabel and
  // HierarchyLabelBuilding have reached them.
  const HierarchyLabelInfo* GetHierarchyLabelInfos(const BuffInfo& info) const;

  // The unlock pass over the player's buff records. Walks the groups in group
  // order and skips "UnlockedFunction" (the features that own those rows unlock
  // them). In a group, rows without a record or not locked are passed over; a
  // locked row whose three conditions all hold becomes U; the first locked row
  // whose conditions fail ends the group. Returns how many rows became U.
  int CheckBuffUnlock() const;
  // Applies the three effects of a bought buff in slot order, the target id cut
  // to a whole number; true only when all three took hold (an Empty slot does
  // not). False, applying nothing, when the buff has no record or is not bought.
  bool CalcBuffEffect(int buffID) const;
  // The gold price now, with its fraction; 0 for an id not in the catalogue and
  // while no save is loaded. Fixed-time buffs cost minutes of production; the
  // others their row's price times the discounts of the effect values, node
  // 7131 and the worn boots, and the factor of their kind.
  double GetBuyCoin(int id) const;

  engine::OrderedMap<int, HierarchyLabelInfo> m_HierarchyLabelInfos;
  // Id -> its row's unlock key, a view of the key in m_Buffs (whose entries never
  // move, and which lives as long as this).
  engine::OrderedMap<int, std::string_view> m_BuffsByKey;
  engine::OrderedMap<std::string, BuffGroup> m_Buffs;
  int m_Count = 0;

 private:
  // Runs of families that build as one part.
  void InitFirstFamilies();
  void InitFeatureFamilies();
  // Files a part's unfiled rows after this one's, in the part's table order.
  void TakeRowsOf(BuffsConfig&& part);
  // Files one built row under its unlock key; an id given twice throws.
  void FileRow(BuffInfo&& info);

  // Row families, in table order.
  void InitTierLabels();
  void InitMineLevelBuffs();
  void InitCrossMineBuffs();
  void InitMilestoneBuffs();
  void InitTotalProductionBuffs();
  void InitMonsterEyeBuffs();
  void InitNewsTickerBuffs();
  void InitMonsterInstituteBuffs();
  void InitFirstSeasonBuffs();
  // One of `parts` runs of the festival era's blocks, cut by block count, in
  // table order (part 0 is the first run).
  void InitFestivalBuffs(std::size_t part, std::size_t parts);

  // The shipped catalogue's size, reserved before it is filed.
  static constexpr std::size_t kRows = 1551;
  static constexpr std::size_t kUnlockKeys = 546;

  // A part of the build other than the one InitRows builds here keeps its rows
  // unfiled, in table order, for the whole catalogue to file.
  bool m_KeepUnfiled = false;
  std::vector<BuffInfo> m_UnfiledRows;
  RowIcons m_Icons{"Art/Buffs/"};
};
