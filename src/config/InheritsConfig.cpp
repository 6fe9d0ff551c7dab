/*
 * Parses the text rows of the inherit nodes into a table and works that table against the player's
 * records. A record holds only a state, while price, prerequisites and effect stay in the row, so
 * the two are joined by node id. The unlock pass turns N into U once the prerequisites are B, and
 * the effect pass hands the B nodes to GameConfig. StartInherit resets the run through the save,
 * then asks for the restart as its last step.
 */
#include "config/InheritsConfig.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "core/state/FestivalKeepRules.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "ui/MonstersView.h"
#include "ui/UIControl.h"

namespace {

// One node id of a prerequisite list; anything but a whole number in the int
// range stops the build.
int ParseNodeId(std::string_view text) {
  // "7004.5" fails the first test, since trunc gives 7004. The second test catches a whole number
  // that does not survive the conversion to int.
  const double value = ParseTableNumber(text);
  const int id = TableRecordId(value);
  if (value != std::trunc(value) || id != value)
    throw std::invalid_argument("not a node id: \"" + std::string(text) + "\"");
  return id;
}

std::vector<int> ParseNodeIds(std::string_view text) {
  std::vector<int> ids;
  // For "7004,7093" the first pass finds the comma at 4, files 7004 and moves start to 5; the
  // second finds no comma, files 7093 and returns. The entry is parsed before the end test, so a
  // returned list has at least one id, and an empty entry goes to ParseNodeId instead of being
  // skipped.
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    ids.push_back(ParseNodeId(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return ids;
    start = comma + 1;
  }
}

bool IsBought(const engine::OrderedMap<int, InheritData>& records, int id) {
  const InheritData* record = records.Get(id);
  // A node without a record counts as not bought, so a prerequisite missing from the records keeps
  // its dependents locked.
  return record && record->S == InfoState::B;
}

// Whether every prerequisite of the node is bought; the entry 0 stands for none.
bool PrerequisitesBought(const engine::OrderedMap<int, InheritData>& records, const InheritInfo& info) {
  for (int need : info.NeedID)
    if (need != 0 && !IsBought(records, need)) return false;
  return true;
}

// The drop markers of the once-per-round seasons whose keep node is not bought
// go back to -1 ("never dropped"); markers of buffs that never dropped stay absent.
void ResetDropMarkers(SavedData& save) {
  // Reads the bought state from the same save, so it must run while InheritDatas holds the
  // player's nodes. A bought keep node leaves its row's markers as they are.
  for (const FestivalKeepRow& row : FestivalKeepRows()) {
    if (!row.OncePerRound || IsBought(save.InheritDatas, row.KeepNode)) continue;
    for (const auto& [id, kind] : *row.List)
      if (int* marker = save.BuffNum.Get(id)) *marker = -1;
  }
}

}  // namespace

// The setters store what SetTextLanguage makes of the text, and the getters resolve it on each
// call. InitInherits bypasses the setters and moves ready TextForms in.
void InheritInfo::InitName(std::string_view text) { Name = ToolsManager::SetTextLanguage(text); }

void InheritInfo::InitDesc(std::string_view text) { Desc = ToolsManager::SetTextLanguage(text); }

std::string InheritInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string InheritInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

void InheritsConfig::InitInherits(int id, TextForms name, EffectType effectType, std::string_view dataValue,
                                  TextForms desc, std::string_view needID, std::string_view buyCoin) {
  // Checked before anything is parsed; the row is added only at the end, so a throw on the way
  // leaves the table as it was.
  if (m_InheritInfos.contains(id)) throw std::logic_error("inherit node " + std::to_string(id) + " given twice");
  InheritInfo info;
  info.ID = id;
  info.Name = std::move(name);
  info.BuyCoin = ParseTableNumber(buyCoin);
  info.Icon = m_Icons.Now(id);
  info.Desc = std::move(desc);
  info.NeedID = ParseNodeIds(needID);
  info.EffectType = effectType;
  info.DataValue = ParseTableNumber(dataValue);
  m_InheritInfos.Add(id, std::move(info));
}

void InheritsConfig::LookUpIcons() {
  for (auto& [id, info] : m_InheritInfos) info.Icon = m_Icons.Of(id);
}

// Returns 0 both when the player, the records or GameConfig is missing and when no node is bought.
// Nothing remembers earlier calls: each one hands over all the bought nodes again.
int InheritsConfig::CalcInheritEffect() const {
  UserControl* user = UserControl::Instance;
  GameConfig* hub = GameConfig::Instance;
  auto* records = user ? user->GetInheritDatas() : nullptr;
  if (!records || !hub) return 0;
  int applied = 0;
  for (const auto& [id, data] : *records) {
    // The row is looked up only for bought records; one whose id is not in the table is skipped
    // and not counted.
    const InheritInfo* info = data.S == InfoState::B ? GetInheritInfosByID(id) : nullptr;
    if (!info) continue;
    hub->SwitchEffectType(id, info->EffectType, 0, info->DataValue);
    ++applied;
  }
  return applied;
}

void InheritsConfig::CheckInheritUlocked() const {
  UserControl* user = UserControl::Instance;
  if (auto* records = user ? user->GetInheritDatas() : nullptr) CheckInheritUlocked(*records);
}

void InheritsConfig::CheckInheritUlocked(engine::OrderedMap<int, InheritData>& records) const {
  for (auto& [id, data] : records) {
    const InheritInfo* info = GetInheritInfosByID(id);
    // Only N is raised to U, so a node already unlocked or bought keeps its state and repeated
    // calls are harmless.
    if (info && data.S == InfoState::N && PrerequisitesBought(records, *info)) data.S = InfoState::U;
  }
}

bool InheritsConfig::StartInherit() const {
  UserControl* user = UserControl::Instance;
  SavedData* save = user ? user->SData.get() : nullptr;
  if (!save) return false;
  smallgames::UpdateTaskDatas(TaskType::OpenMagicBook, 0, 1);
  if (GameConfig::Instance) GameConfig::Instance->Reset();
  // The round counter, its time stamp and the values below are written after the reset, so that it
  // cannot overwrite them.
  save->Reset();
  save->MagicArrayNum += 1;
  save->MagicArrayNumUpTimer = user->GetTime();
  save->SetGameData(GameDataType::MinGameAngerNum, 1);
  save->CandyBarStartTimer = 0;
  // Before the state change, whose upload must carry them.
  ResetDropMarkers(*save);
  // A meter that was full before the ascension fills again from the new run's empty one.
  if (MinGameAnger* rage = user->m_SmallGameManager ? user->m_SmallGameManager->MinAnger.get() : nullptr)
    rage->SetMonsterNum(ActivityStatus::NotSatisfied);
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr) {
    strip->ShowButtonMonsterRedDot();
    strip->ShowButtonMedalRedDot();
  }
  user->SetGameState(GameState::ReStartGame);
  return false;
}

void InheritsConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [id, info] : m_InheritInfos) sink(dump::ToValue(id), dump::Fields(info));
}
