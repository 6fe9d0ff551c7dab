#pragma once
// A save of a player who has come through the whole novice task chain: every task
// given, completed and claimed, so that every feature button the tasks reveal is
// revealed on the next load of "Main" and the task card stays hidden.

#include "config/GameConfig.h"
#include "core/state/SavedData.h"

inline void ClaimEveryNoviceTask(SavedData& save) {
  for (const auto& [id, row] : GameConfig::Instance->m_TaskConfig->GetTaskInfos())
    save.TaskDatas.insert_or_assign(id, TaskData{id, row.Value, InfoState::U});
}

// A save whose task chain stands at task current: the tasks before it claimed, it
// given with no progress yet.
inline void GiveNoviceTask(SavedData& save, int current) {
  save.TaskDatas.clear();
  for (int id = 1; id < current; ++id) save.TaskDatas.insert_or_assign(id, TaskData{id, 1, InfoState::U});
  save.TaskDatas.insert_or_assign(current, TaskData{current, 0, InfoState::N});
}
