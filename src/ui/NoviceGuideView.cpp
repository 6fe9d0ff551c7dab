/*
 * Moves a chain of tasks forward whose records live in the save: progress reports raise the
 * current record's value, a claim sets its state to U and carries out what its row names, and
 * CheckTask then adds the record of the next id. The view keeps only handles to its widgets, so a
 * load can rebuild the card from the save and replay earlier claims. Bottle tasks take a detour
 * through an asynchronous request, and their record changes only after a paid reply.
 */
#include "ui/NoviceGuideView.h"

#include <memory>
#include <vector>

#include "config/GameConfig.h"
#include "config/RewardType.h"
#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/ButtonBarView.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/LowerPanelView.h"
#include "ui/SettingsView.h"
#include "ui/UIControl.h"

namespace {

using engine::GameObject;

// The features the card shows or hides on every load.
constexpr int kFirstFeature = 1, kLastFeature = 16;
constexpr float kPulseFrom = 0.5f;
constexpr int kRewards1Bottles = 2, kRewards3Bottles = 5;

// The bottle claim waiting for the server: the token lives exactly as long as the
// request's callback, which a reply, a failure or the end of the request ends.
std::weak_ptr<const int> g_ClaimInFlight;

UserControl* User() { return UserControl::Instance; }
// Null when either the user or its save is missing, so callers test this one result.
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }

const TaskInfo* Row(int id) { return GameConfig::Instance ? GameConfig::Instance->m_TaskConfig->GetTaskInfosByID(id) : nullptr; }

FunInfo* Feature(FunType type) { return User() ? User()->GetFunDic(type) : nullptr; }

// Zero doubles as "not a bottle task": CompleteTask claims at once on 0 and goes through
// ClaimBottles on any other count.
int BottlesOf(FunType type) {
  switch (type) {
    case FunType::Rewards1: return kRewards1Bottles;
    case FunType::Rewards3: return kRewards3Bottles;
    default: return 0;
  }
}

// A tab of the tab bar stays hidden while the UI root lacks its panel.
bool MayShow(FunType type) {
  const UIControl* root = UIControl::Instance;
  // A type that is no tab falls through to true. For a tab, a missing UI root counts as a missing
  // panel.
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs)
    if (tab.fun == type) return root && root->GetView<LowerPanelView>(tab.view);
  return true;
}

// A tab without its panel stays hidden even with shown set, while its Active flag is left as it
// is.
void ShowFeature(const FunInfo& info, bool shown) {
  if (GameObject* button = info.Go.get()) button->SetActive(shown && MayShow(info.Type));
}

// The features a claimed task reveals by pulsing buttons.
bool RevealsButton(FunType type) {
  // A type that is not listed falls to the branches of UnlockedFun after the pulse; the bottle
  // types match none of them, so replaying them pays nothing again.
  switch (type) {
    case FunType::TopButtonBarView_ButtonCurrency:
    case FunType::TopButtonBarView_ButtonDailyRewards:
    case FunType::TopButtonBarView_ButtonCarnival:
    case FunType::TopButtonBarView_ButtonChest:
    case FunType::TopButtonBarView_ButtonAnger:
    case FunType::ButtonBarView_ButtonAchievements:
    case FunType::ButtonBarView_BuildingsView:
    case FunType::ButtonBarView_BuffsView:
    case FunType::ButtonBarView_RolesView:
    case FunType::BaseBarView_News:
    case FunType::BaseBarView_MagicBook:
    case FunType::ButtonBarView_SettingsView:
    case FunType::TopButtonBarView_ButtonPaper:
      return true;
    default:
      return false;
  }
}

void StartSmallGame(FunType type) {
  if (SmallGameManager* games = User() ? User()->m_SmallGameManager.get() : nullptr) games->Fun(type);
}

}  // namespace

void NoviceGuideView::Start() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  m_Icon = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Icon"));
  m_Name = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Name"));
  m_Desc = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Desc"));
  m_ButtonOpen = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "ButtonOpen"));
  ToolsManager::OnClickAddListener(m_ButtonOpen.get(), [this] { CompleteTask(); }, AudioClipType::Missionaccomplished);
  // The card is settled from the save before the replay; a first run gets its first record here.
  CheckTask();
  if (SavedData* save = Save()) {
    // The ids are collected first, so the walk over TaskDatas is finished before UnlockedFun runs
    // code that writes to the save.
    std::vector<int> claimed;
    for (const auto& [id, task] : save->TaskDatas)
      if (task.State == InfoState::U) claimed.push_back(id);
    for (int id : claimed) UnlockedFun(false, id);
  }
  // Has to follow the replay, which sets the Active flags read here. Features whose flag is still
  // false are hidden by the same call.
  for (int type = kFirstFeature; type <= kLastFeature; ++type)
    if (const FunInfo* info = Feature(static_cast<FunType>(type))) ShowFeature(*info, info->Active);
}

// With record 4 at 3 of 5 the card shows task 4 with its button off and 4 is returned. At 5 of 5
// in state N the button is on. Once that record is in state U, record 5 is added with value 0 and
// 5 is returned, or 0 if the table has no row 5.
int NoviceGuideView::CheckTask() {
  // Hidden first, so that each early return of 0 leaves no card behind; SetUI shows it again.
  if (GameObject* card = m_View.get()) card->SetActive(false);
  SavedData* save = Save();
  const TaskConfig* tasks = GameConfig::Instance ? GameConfig::Instance->m_TaskConfig.get() : nullptr;
  if (!save || !tasks) return 0;
  const TaskInfo* row = nullptr;
  if (const TaskData* current = save->CheckTaskEnd()) {
    row = tasks->GetTaskInfosByID(current->ID);
    if (!row) return 0;
    if (current->Value < row->Value) {
      SetUI(false, *row, *current);
      return row->ID;
    }
    if (current->State == InfoState::N) {
      SetUI(true, *row, *current);
      return row->ID;
    }
    // The chain runs by consecutive ids, so a gap in the table ends it.
    row = tasks->GetTaskInfosByID(current->ID + 1);
    if (!row) return 0;
  } else {
    // A save without a current task starts at the table's first row, whatever its id.
    if (tasks->GetTaskInfos().empty()) return 0;
    row = &tasks->GetTaskInfos().begin()->second;
  }
  const TaskData& given = save->TaskDatas.insert_or_assign(row->ID, TaskData{row->ID, 0, InfoState::N});
  SetUI(false, *row, given);
  return row->ID;
}

void NoviceGuideView::SetUI(bool buttonFlag, const TaskInfo& info, const TaskData& data) {
  if (GameObject* card = m_View.get()) card->SetActive(true);
  toolkit::SetSprite(m_Icon.get(), info.Icon);
  toolkit::SetText(m_Name.get(), info.GetName(data.Value, info.Value));
  toolkit::SetText(m_Desc.get(), info.GetDesc());
  if (GameObject* button = m_ButtonOpen.get()) ToolsUI::SetButtonInteractable(button, buttonFlag, "Blue");
}

// The value is not capped at the target: 4 plus a report of 3 against a target of 5 stores 7. The
// surplus does not carry over, since the next record starts at 0.
void NoviceGuideView::UpdateTaskDatas(TaskType type, int targetID, double value) {
  SavedData* save = Save();
  TaskData* current = save ? save->CheckTaskEnd() : nullptr;
  const TaskInfo* row = current ? Row(current->ID) : nullptr;
  if (!row || current->State == InfoState::U || type != row->Type || targetID != row->TargetID) return;
  current->Value += value;
  SetUI(current->Value >= row->Value, *row, *current);
}

void NoviceGuideView::CompleteTask() {
  SavedData* save = Save();
  const TaskData* current = save ? save->CheckTaskEnd() : nullptr;
  const TaskInfo* row = current ? Row(current->ID) : nullptr;
  // State and value are tested again here, so the claim does not depend on the button having been
  // switched off.
  if (!row || current->State == InfoState::U || current->Value < row->Value) return;
  if (const int bottles = BottlesOf(row->funType)) {
    // The record is still in state N on return; the reply decides whether it changes.
    ClaimBottles(current->ID, bottles);
    return;
  }
  Claimed(current->ID);
}

void NoviceGuideView::ClaimBottles(int id, int bottles) {
  if (IsClaiming() || !GameConfig::Instance) return;
  auto token = std::make_shared<const int>(id);
  g_ClaimInFlight = token;
  // The callback's copy of the token is the one that outlives this function, which keeps
  // IsClaiming true while the request waits. It also carries the task id to the reply.
  GameConfig::Instance->ReceiveOther(RewardType::M, bottles, [token](bool paid) {
    // The record is looked up anew because the save may have changed during the wait, and one
    // already in state U is left alone so that its claim is not carried out twice. Without a card
    // only the state is set; the next Start finds it and gives the following task.
    TaskData* task = paid && Save() ? Save()->GetTaskDatasByID(*token) : nullptr;
    if (!task || task->State == InfoState::U) return;
    // The card that asked may be gone with its scene; the claim is the save's.
    if (NoviceGuideView* card = UIControl::Instance ? UIControl::Instance->GetNoviceGuideView() : nullptr)
      card->Claimed(*token);
    else
      task->State = InfoState::U;
  });
}

// A weak pointer that was never assigned counts as expired, so this is false before the first
// claim.
bool NoviceGuideView::IsClaiming() { return !g_ClaimInFlight.expired(); }

void NoviceGuideView::Claimed(int id) {
  TaskData* task = Save() ? Save()->GetTaskDatasByID(id) : nullptr;
  if (!task) return;
  // Must come before CheckTask, which moves on to the next row only from a record in state U.
  task->State = InfoState::U;
  UnlockedFun(true, id);
  CheckTask();
  // No row with the next id means this was the last task, the same test by which CheckTask ends
  // the chain.
  if (Row(id + 1)) return;
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::NoviceGuideEndView, false);
}

void NoviceGuideView::UnlockedFun(bool flag, int id) {
  const TaskInfo* row = Row(id);
  if (!row) return;
  const FunType type = row->funType;
  if (RevealsButton(type)) {
    Tewwon(flag, Feature(type), kPulses);
    return;
  }
  if (type == FunType::GameDevilsEye) {
    StartSmallGame(FunType::GameDevilsEye);
    // The condition groups as (flag && Instance) ? view : nullptr, so a replay never shows the
    // eye.
    if (FloatingView* overlay = flag && UIControl::Instance ? UIControl::Instance->GetFloatingView() : nullptr)
      overlay->ShowDevilsEye(kDevilsEyeSeconds);
    // Save() is non-null only when User() is, so User() needs no test of its own here.
    if (SavedData* save = Save()) save->SetGameData(GameDataType::GameDevilsEyeTimer, User()->GetTime());
    return;
  }
  if (type == FunType::GameResearch) {
    Tewwon(flag, Feature(FunType::ButtonBarView_ButtonActivity), kPulses);
    Tewwon(flag, Feature(FunType::TopButtonBarView_ButtonDoubleSpeed), kPulses);
    StartSmallGame(FunType::GameResearch);
    for (FunType more : {FunType::ButtonBarView_ButtonPhilanthropist, FunType::TopButtonBarView_ButtonOffline,
                         FunType::ButtonBarView_ButtonMatchOff})
      Tewwon(flag, Feature(more), kPulses);
    // Revealed without a pulse even on a fresh claim, unlike the other features of this task.
    Tewwon(false, Feature(FunType::BaseBarView_MagicBook), kPulses);
    if (SettingsView* settings = UIControl::Instance ? UIControl::Instance->GetSettingsView() : nullptr)
      settings->ShowCDK();
  }
}

void NoviceGuideView::Tewwon(bool flag, FunInfo* info, int loop) {
  if (!info) return;
  // Set even when the button object is missing or may not be shown, since the last loop of Start
  // goes by this flag.
  info->Active = true;
  ShowFeature(*info, true);
  GameObject* button = info->Go.get();
  // ShowFeature may have kept a tab hidden for want of its panel; such a button gets no tween.
  // Each pulse grows from half size to full size.
  if (flag && button && button->activeSelf())
    ToolsTween::TweenScale(button, {kPulseFrom, kPulseFrom, kPulseFrom}, {1, 1, 1}, loop, 1);
}

// A task that was never given has no record and counts as unclaimed.
bool NoviceGuideView::GetTaskInfosState(int id) const {
  const SavedData* save = Save();
  const TaskData* task = save ? save->TaskDatas.Get(id) : nullptr;
  return task && task->State == InfoState::U;
}
