/*
 * Builds the buff catalogue and answers lookups in it. Each row goes through InitBuffs, which
 * parses its number texts, and then FileRow, which enters it in two maps: m_Buffs holds the row
 * under its unlock key, and m_BuffsByKey leads from the id to that key. The later row families are
 * built in separate BuffsConfig objects that only collect rows; their rows are filed here
 * afterwards, in table order. Icons are looked up last, over the filed rows.
 */
#include "buffs/BuffsConfig.h"

#include <array>
#include <charconv>
#include <memory>
#include <vector>
#include <cstring>
#include <stdexcept>

#include "config/TableNumber.h"
#include "core/state/UserControl.h"
#include "platform/base/SideBySide.h"
#include "toolkit/TextSplit.h"

namespace {

// The unlock key of a row, written in place: the first condition's kind when
// the other two are Empty, otherwise the three kinds and the id joined by "_"
// (a group of its own).
class UnlockKey {
 public:
  // A row whose first condition is its only one shares its key with the others of that kind; any
  // further condition brings the id into the key, so bond 4001 is alone in its group.
  UnlockKey(int id, UnlockType type, UnlockType type2, UnlockType type3) {
    Append(engine::EnumToName(type));
    if (type2 == UnlockType::Empty && type3 == UnlockType::Empty) return;
    for (UnlockType kind : {type2, type3}) Append("_").Append(engine::EnumToName(kind));
    Append("_");
    size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, id).ptr - text_);
  }
  // The view points into this object and must not outlive it; FileRow therefore stores the map's
  // own key.
  operator std::string_view() const { return {text_, size_}; }

 private:
  UnlockKey& Append(std::string_view piece) {
    // Room for an int is kept at the end.
    if (size_ + piece.size() + kIdRoom > sizeof text_) throw std::logic_error("an unlock key too long");
    std::memcpy(text_ + size_, piece.data(), piece.size());
    size_ += piece.size();
    return *this;
  }

  // The longest int, -2147483648, takes 11 characters, so writing the id after any accepted piece
  // cannot run past the buffer.
  static constexpr std::size_t kIdRoom = 11;
  char text_[160];
  std::size_t size_ = 0;
};

}  // namespace

void BuffsConfig::Init() {
  InitRows();
  LookUpIcons();
}

void BuffsConfig::InitRows() {
  // The families build in parts side by side: the first here, filing its rows as
  // it goes; each of the others on a thread of its own, keeping its rows in table
  // order, unfiled, for this one to file after it, part by part, which files
  // every row as building them here one after another would.
  const std::array<void (*)(BuffsConfig&), 4> laterParts = {
      [](BuffsConfig& part) { part.InitTotalProductionBuffs(); },  // positions 563 to 818
      [](BuffsConfig& part) { part.InitFeatureFamilies(); },       // 819 to 953
      [](BuffsConfig& part) { part.InitFestivalBuffs(0, 2); },     // 954 on, the first half of its blocks
      [](BuffsConfig& part) { part.InitFestivalBuffs(1, 2); }};    // the second half, to 1551
  std::array<BuffsConfig, laterParts.size()> parts;
  // Declared after the parts, so that when this throws, every build has ended
  // before its part goes.
  std::vector<std::unique_ptr<engine::SideTask>> builds;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Set before the thread starts, because InitBuffs reads it for every row to decide between
    // collecting and filing.
    parts[i].m_KeepUnfiled = true;
    parts[i].m_Icons.Wait();
    // The index is captured by value because the loop goes on changing it while the task runs.
    builds.push_back(std::make_unique<engine::SideTask>([&, i] { laterParts[i](parts[i]); }));
  }
  m_Icons.Wait();
  m_BuffsByKey.reserve(kRows);
  m_Buffs.reserve(kUnlockKeys);
  InitFirstFamilies();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Parts are awaited in table order, not in the order they finish; otherwise positions and
    // group order would vary from run to run.
    builds[i]->Wait();
    TakeRowsOf(std::move(parts[i]));
  }
  m_Icons.StopWaiting();
}

// The positions count from 1, while GetBuffsByIdx counts from 0: the first cross-mine row,
// position 436, has index 435. The tier labels belong in this part because TakeRowsOf carries over
// buff rows only, no labels.
void BuffsConfig::InitFirstFamilies() {
  InitTierLabels();
  InitMineLevelBuffs();   // positions 1 to 435
  InitCrossMineBuffs();   // 436 to 507
  InitMilestoneBuffs();   // 508 to 562
}

// The order of these calls is table order; swapping two of them moves their rows to other
// positions.
void BuffsConfig::InitFeatureFamilies() {
  InitMonsterEyeBuffs();        // 819 to 821
  InitNewsTickerBuffs();        // 822 to 873
  InitMonsterInstituteBuffs();  // 874 to 890
  InitFirstSeasonBuffs();       // 891 to 953
}

void BuffsConfig::LookUpIcons() {
  // Walks filed rows only, so it has to follow InitRows; it replaces the icon that InitBuffs gave
  // each row.
  for (auto& [key, rows] : m_Buffs)
    for (auto& [id, info] : rows) info.Icon = m_Icons.Of(id);
}

void BuffsConfig::TakeRowsOf(BuffsConfig&& part) {
  // A part does not look for repeated ids while it collects, so an id given in two parts, or twice
  // in one, is found here.
  for (BuffInfo& info : part.m_UnfiledRows) FileRow(std::move(info));
}

void BuffsConfig::FileRow(BuffInfo&& info) {
  // Copied first, since info is moved into its group before the id is used for the last time.
  const int id = info.ID;
  // Checked before the count or either map changes, so a repeated id leaves the catalogue as it
  // was.
  if (m_BuffsByKey.contains(id)) throw std::logic_error("buff " + std::to_string(id) + " given twice");
  ++m_Count;
  const UnlockKey unlockKey(id, info.buffUnlockType, info.buffUnlockType2, info.buffUnlockType3);
  auto& [key, rows] = m_Buffs.FindOrAdd(std::string_view(unlockKey));
  rows.Add(id, std::move(info));
  // The key comes from the entry in m_Buffs, not from the local unlockKey, whose text ends with
  // this call.
  m_BuffsByKey.Add(id, key);
}

void BuffsConfig::InitHierarchyLabelInfos(int stratum, std::string_view name, std::string_view desc,
                                          std::string_view color) {
  HierarchyLabelInfo info;
  info.InitName(name);
  info.InitDesc(desc);
  // The colour is a comma-separated list of numbers, kept in the order given: "1,0.5,0" becomes
  // three floats.
  for (const std::string& channel : toolkit::SplitText(color, ','))
    info.Color.push_back(static_cast<float>(ParseTableNumber(channel)));
  m_HierarchyLabelInfos.Add(stratum, std::move(info));
}

void BuffsConfig::InitBuffs(int id, BuffType type, TextForms name, EffectType effectType,
                            std::string_view targetID, std::string_view targetVal, EffectType effectType2,
                            std::string_view targetID2, std::string_view targetVal2, EffectType effectType3,
                            std::string_view targetID3, std::string_view targetVal3, UnlockType buffUnlockType,
                            std::string_view primaryID, std::string_view primaryVal, UnlockType buffUnlockType2,
                            std::string_view primaryID2, std::string_view primaryVal2, UnlockType buffUnlockType3,
                            std::string_view primaryID3, std::string_view primaryVal3, TextForms desc,
                            std::string_view buyCoin, int stratum, int group) {
  // The row is complete before it is filed or collected, so a number text that fails to parse
  // leaves both maps untouched. The number texts are needed only during this call.
  BuffInfo info;
  info.ID = id;
  info.Type = type;
  info.stratum = stratum;
  info.group = group;
  info.Name = std::move(name);
  info.Desc = std::move(desc);
  info.BuyCoin = ParseTableNumber(buyCoin);
  info.EffectType = effectType;
  info.targetID = ParseTableNumber(targetID);
  info.targetVal = ParseTableNumber(targetVal);
  info.EffectType2 = effectType2;
  info.targetID2 = ParseTableNumber(targetID2);
  info.targetVal2 = ParseTableNumber(targetVal2);
  info.EffectType3 = effectType3;
  info.targetID3 = ParseTableNumber(targetID3);
  info.targetVal3 = ParseTableNumber(targetVal3);
  info.buffUnlockType = buffUnlockType;
  info.primaryID = ParseTableNumber(primaryID);
  info.primaryVal = ParseTableNumber(primaryVal);
  info.buffUnlockType2 = buffUnlockType2;
  info.primaryID2 = ParseTableNumber(primaryID2);
  info.primaryVal2 = ParseTableNumber(primaryVal2);
  info.buffUnlockType3 = buffUnlockType3;
  info.primaryID3 = ParseTableNumber(primaryID3);
  info.primaryVal3 = ParseTableNumber(primaryVal3);

  info.Icon = m_Icons.Now(id);
  if (m_KeepUnfiled)
    m_UnfiledRows.push_back(std::move(info));
  else
    FileRow(std::move(info));
}

// Goes from the id to its key, from the key to the group and from there to the row. A row still
// waiting in m_UnfiledRows is not found.
const BuffInfo* BuffsConfig::GetBuffInfosByID(int id) const {
  const std::string_view* key = m_BuffsByKey.Get(id);
  if (!key) return nullptr;
  const BuffGroup* group = m_Buffs.Get(*key);
  return group ? group->Get(id) : nullptr;
}

const BuffInfo* BuffsConfig::GetBuffsByIdx(int idx) const {
  // FileRow adds one entry per row here as it files, so the index in this map is the position in
  // table order.
  const auto* entry = m_BuffsByKey.AtIndex(idx);
  return entry ? GetBuffInfosByID(entry->first) : nullptr;
}

const HierarchyLabelInfo* BuffsConfig::GetHierarchyLabelInfos(const BuffInfo& info) const {
  if (info.stratum == 0 || info.group < 1 || info.group > 20) return nullptr;
  const UserControl* user = UserControl::Instance;
  if (!user) return nullptr;
  // Both values must reach the row's own: stratum 3 with group 5 needs at least 3 here and at
  // least 5 below.
  if (user->GetEffectDataValue(EffectType::HierarchyLabel) < info.stratum) return nullptr;
  if (user->GetEffectDataValue(EffectType::HierarchyLabelBuilding) < info.group) return nullptr;
  return m_HierarchyLabelInfos.Get(info.stratum);
}

void BuffsConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [stratum, label] : m_HierarchyLabelInfos) {
    dump::FieldWriter w;
    w("List", "m_HierarchyLabelInfos");
    for (auto& field : dump::Fields(label)) w.fields.push_back(std::move(field));
    sink(dump::ToValue(stratum), w.fields);
  }
  for (const auto& [id, key] : m_BuffsByKey) {
    dump::FieldWriter w;
    w("List", "m_Buffs")("Key", key);
    // The lookup can be dereferenced because FileRow enters each id in both maps.
    for (auto& field : dump::Fields(*GetBuffInfosByID(id))) w.fields.push_back(std::move(field));
    sink(dump::ToValue(id), w.fields);
  }
}
