/*
 * Fills a saved meter up to its cap and holds it there until the tide is released. AddAnger
 * switches the state to Satisfy at the cap, after which it refuses further changes; Opened sets
 * the state back and empties the meter. As the state is kept in memory only, a full meter loaded
 * from the save is primed by the next AddAnger that still reaches the cap.
 */
#include "smallgames/features/MinGameAnger.h"

#include "core/state/SavedData.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/Saturating.h"

MinGameAnger::MinGameAnger() : SmallGame(0, 0) {
  if (SavedData* save = Save(); save && save->GetGameData(GameDataType::MinGameAngerNum) == 0)
    save->SetGameData(GameDataType::MinGameAngerNum, 1);
}

bool MinGameAnger::AddAnger(int value) {
  if (m_Start != ActivityStatus::NotSatisfied) return false;
  SavedData* save = Save();
  if (!save) return false;
  // 298 plus 3 is stored as 300 and primes the tide; 0 minus 1 is stored as 0. The saturating sum
  // keeps a huge value from wrapping round.
  const int sum = toolkit::SaturatingAdd(GetValue(), value);
  if (sum >= MaxValue) {
    m_Start = ActivityStatus::Satisfy;
    save->SetGameData(GameDataType::MinGameAngerValue, MaxValue);
  } else {
    save->SetGameData(GameDataType::MinGameAngerValue, sum > 0 ? sum : 0);
  }
  smallgames::InitButtonAnger();
  return true;
}

int MinGameAnger::GetValue() const {
  const SavedData* save = Save();
  return save ? toolkit::SaturatingInt(save->GetGameData(GameDataType::MinGameAngerValue)) : 0;
}

int MinGameAnger::GetMonsterNum() const {
  const SavedData* save = Save();
  return save ? toolkit::SaturatingInt(save->GetGameData(GameDataType::MinGameAngerNum)) : 0;
}

void MinGameAnger::SetMonsterNum(ActivityStatus state) { m_Start = state; }

// Does not test whether a tide is primed; that is up to the caller.
void MinGameAnger::Opened(int value) {
  m_Start = ActivityStatus::NotSatisfied;
  // The conveyor reads the wave counter for the tide's kind before it advances.
  smallgames::StartAnger(0, 0, value);
  if (SavedData* save = Save()) {
    save->SetGameData(GameDataType::MinGameAngerValue, 0);
    save->AddGameData(GameDataType::MinGameAngerNum, 1);
  }
  smallgames::InitButtonAnger();
  smallgames::UpdateTaskDatas(TaskType::OpenAnger, 0, 1);
}
