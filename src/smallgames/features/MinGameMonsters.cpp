/*
 * Keeps a fill meter per monster kind, with its limits in m_Dic and its level in the user's
 * monster record. Seconds and taps both raise the level; a full meter is emptied by Release, which
 * starts the tide. A kind needs both its row and its record, otherwise the calls leave it alone.
 */
#include "smallgames/features/MinGameMonsters.h"

#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"

namespace {

constexpr double kTapFill = 0.2;
constexpr double kSecondFill = 1;

}  // namespace

MinGameMonsters::MinGameMonsters() : SmallGame(0, 0) {
  auto kind = [this](int id, double maxValue, int maxMonsterNum, engine::Vector3 v, int inheritID) {
    m_Dic.emplace(id, MinGameMonstersInfo{maxValue, maxMonsterNum, v, inheritID, 0});
  };
  kind(2001, 30, 10, {0, -62.9f, 100}, 7179);
  kind(2002, 60, 10, {0, -133, 100}, 7180);
  kind(2003, 120, 10, {0, -40, 100}, 7181);
  kind(2004, 300, 10, {0, -55, 100}, 7182);
  kind(2005, 600, 10, {0, -73, 100}, 7183);
  kind(2009, 180, 10, {32, -153, 70}, 7184);
}

MonsterData* MinGameMonsters::Record(int id) const { return User() ? User()->GetMonsterDataByID(id) : nullptr; }

double MinGameMonsters::GetValue(int id) const {
  const MonsterData* record = Record(id);
  return record ? record->M : 0;
}

double MinGameMonsters::GetMaxValue(int id) const {
  const MinGameMonstersInfo* info = m_Dic.Get(id);
  return info ? info->MaxValue : 0;
}

void MinGameMonsters::UpdateMonsterData(int id) {
  MinGameMonstersInfo* info = m_Dic.Get(id);
  MonsterData* record = Record(id);
  if (!info || !record) return;
  // Full means at least the size, since a second's step can pass it: 29.8 of 30 becomes 30.8.
  if (record->M < info->MaxValue) {
    record->M += kSecondFill;
  } else if (User()->CheckInheritBuy(info->InheritID) && !User()->m_IsStartMatch) {
    Release(id, 0, *record);
  }
  info->clickCount = 0;
}

bool MinGameMonsters::Opened(int id, int idx) {
  MonsterData* record = Record(id);
  if (!record || !m_Dic.Get(id)) return false;
  // At most 31 taps count between two steps, so tapping adds up to 6.2 on top of the second's 1.
  if (record->M < GetMaxValue(id)) return AddClick(id, kTapFill);
  Release(id, idx, *record);
  // Only a tide released by a tap counts for the task; the automatic release in UpdateMonsterData
  // does not come through here.
  smallgames::UpdateTaskDatas(TaskType::MonsterInfo, id, 1);
  return false;
}

bool MinGameMonsters::AddClick(int id, double value) {
  MinGameMonstersInfo* info = m_Dic.Get(id);
  MonsterData* record = Record(id);
  if (!info || !record || record->M >= info->MaxValue || info->clickCount >= kMaxClicksPerSecond) return false;
  info->clickCount += 1;
  record->M += value;
  if (record->M >= info->MaxValue) record->M = info->MaxValue;
  return true;
}

// The kind must have a row in m_Dic, which is read unchecked; both callers test that first.
void MinGameMonsters::Release(int id, int idx, MonsterData& record) {
  smallgames::StartAnger(id, idx, m_Dic.Get(id)->MaxMonsterNum);
  record.M = 0;
}
