#pragma once
// The novice task card of "Main" (slot NoviceGuideView): the current task of the
// chain with its icon, progress and claim button. Game code everywhere reports
// progress to it; only the current, unclaimed task of the report's type and
// target counts it. Claiming a completed task carries out what the task gives (a
// feature button revealed with a pulse, a feature small game started, magic
// bottles paid) and gives the next task; the last claim opens the closing letter.
// The feature buttons 1 to 16 start hidden: every load of "Main" reveals again,
// without pulse or payment, the features of the tasks claimed before.
//
// A bottle task is claimed on the server's "OK" only: until then the task stays
// as it was, a failure leaves it claimable, and a tap while the request waits
// sends nothing.

#include "config/FunType.h"
#include "config/TaskInfo.h"
#include "config/TaskType.h"
#include "config/TaskData.h"
#include "core/state/FunInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class NoviceGuideView : public engine::Component {
 public:
  // After the top bar's set-up (-10), whose hidden notice board a claimed task shows.
  static constexpr int kExecutionOrder = 0;
  // A revealed feature pulses this many times, a second each.
  static constexpr int kPulses = 100;
  // The devil's eye a claimed devil's-eye task shows lives this long.
  static constexpr float kDevilsEyeSeconds = 1260;

  int ExecutionOrder() const override { return kExecutionOrder; }
  // Finds the card, binds the claim button, gives the current task, replays the
  // claimed tasks and shows exactly the revealed features 1 to 16.
  void Start() override;

  // A report of progress: value more on the current task when it is of type and
  // targetID and not claimed.
  void UpdateTaskDatas(TaskType type, int targetID, double value);
  // Sets the card up for the current task, giving the next task when the current
  // one is claimed; the task id shown, 0 when none (the card is hidden then).
  int CheckTask();
  // The claim button: a completed task is claimed.
  void CompleteTask();
  // What task id gives: with flag a fresh claim (pulses, the devil's eye), without
  // it a replay on a load. Bottles are paid by the claim itself.
  void UnlockedFun(bool flag, int id);
  void SetUI(bool buttonFlag, const TaskInfo& info, const TaskData& data);
  // Reveals the feature of info (none: nothing); with flag it pulses loop times.
  void Tewwon(bool flag, FunInfo* info, int loop);
  // Whether the save holds task id claimed.
  bool GetTaskInfosState(int id) const;
  // A bottle task's claim waits for the server's answer.
  static bool IsClaiming();

  engine::Handle<engine::GameObject> m_View, m_Icon, m_Name, m_Desc, m_ButtonOpen;

 private:
  // The claim of task id is committed: the record claimed, the task's gift, the
  // next task, and after the last the closing letter.
  void Claimed(int id);
  static void ClaimBottles(int id, int bottles);
};
