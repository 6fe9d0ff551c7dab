/*
 * Files achievement rows under two keys and walks them to unlock what the player has reached.
 * InitAchievements puts each row's id and kind in m_AchievementIDs and the row itself in the group
 * of its kind, so a lookup by id alone first finds the kind and then the row. After InitRows,
 * LookUpIcons sets the icons. CheckAchievementUnlock later compares the rows with the player's
 * records through UserControl and GameConfig.
 */
#include "config/AchievementsConfig.h"

#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "config/TextConfigFormat.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

std::string AchievementInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string AchievementInfo::GetDesc() const {
  // The number shown in the description is Primary2, formatted for display; Primary1 serves the
  // unlock test alone.
  return textformat::Fill(ToolsManager::GetTextLanguage(Desc), {ToolsManager::NumFormat(Primary2)});
}

void AchievementInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
void AchievementInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

void AchievementsConfig::InitAchievements(int id, TextForms name, UnlockType unlockType,
                                          std::string_view primary1, std::string_view primary2,
                                          TextForms desc, RewardType rewardType, int value,
                                          std::string_view steamKey) {
  AchievementInfo info;
  info.ID = id;
  info.Name = std::move(name);
  info.Desc = std::move(desc);
  info.unlockType = unlockType;
  info.Primary1 = ParseTableNumber(primary1);
  info.Primary2 = ParseTableNumber(primary2);
  info.Icon = m_Icons.Now(id);
  info.rewardType = rewardType;
  info.Value = value;
  info.SteamKey = std::string(steamKey);
  // The id goes in first: a repeated one throws here, before the next line could open a group for
  // it.
  m_AchievementIDs.Add(id, unlockType);
  m_AchievementTypes[unlockType].Add(id, std::move(info));
}

void AchievementsConfig::LookUpIcons() {
  for (auto& [type, group] : m_AchievementTypes)
    for (auto& [id, info] : group) info.Icon = m_Icons.Of(id);
}

const AchievementsConfig::Group* AchievementsConfig::GetAchievementInfos(UnlockType type) const {
  return m_AchievementTypes.Get(type);
}

const AchievementInfo* AchievementsConfig::GetAchievementInfosByID(UnlockType type, int id) const {
  const Group* group = m_AchievementTypes.Get(type);
  return group ? group->Get(id) : nullptr;
}

UnlockType AchievementsConfig::GetAchTypeByID(int id) const {
  const UnlockType* type = m_AchievementIDs.Get(id);
  return type ? *type : UnlockType::Empty;
}

UnlockType AchievementsConfig::GetAchTypeByIdx(int idx) const {
  const auto* entry = m_AchievementTypes.AtIndex(idx);
  return entry ? entry->first : UnlockType::Empty;
}

const AchievementInfo* AchievementsConfig::GetAchByIdx(int idx) const {
  const auto* entry = m_AchievementIDs.AtIndex(idx);
  return entry ? GetAchievementInfosByID(entry->second, entry->first) : nullptr;
}

int AchievementsConfig::CheckAchievementUnlock() const {
  UserControl* user = UserControl::Instance;
  GameConfig* hub = GameConfig::Instance;
  if (!user || !hub) return 0;
  int count = 0;
  for (const auto& [type, group] : m_AchievementTypes) {
    for (const auto& [id, info] : group) {
      AchievementData* data = user->GetAchievementDatasByID(type, id);
      // Rows already past the locked state are stepped over, and so are rows without a player
      // record; neither ends the chain.
      if (!data || data->S != InfoState::N) continue;
      // The first unmet row ends its own group, not the whole pass. At 7 login days, rows 18010 to
      // 18012 are marked and 18013 (15 days) stops the group, so 18014 is not tested.
      if (!hub->SwitchUnlockType(info.ID, info.unlockType, info.Primary1, info.Primary2)) break;
      data->S = InfoState::U;
      data->T = info.rewardType;
      ++count;
    }
  }
  return count;
}

void AchievementsConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [id, type] : m_AchievementIDs)
    if (const AchievementInfo* info = GetAchievementInfosByID(type, id)) sink(dump::ToValue(id), dump::Fields(*info));
}
