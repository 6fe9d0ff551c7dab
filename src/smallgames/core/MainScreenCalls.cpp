/*
 * Forwards the small games' requests to field controllers found through GameControl and to views
 * found through UIControl. Every call looks its target up afresh and stores no pointer, so nothing
 * here goes stale when a scene changes. A request without a target is dropped, not queued, so a
 * caller that still needs it must ask again. Only ShowNews reports back.
 */
#include "smallgames/core/MainScreenCalls.h"

#include "core/world/GameControl.h"
#include "ui/BaseBarView.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/TopButtonBarView.h"
#include "ui/MonstersView.h"
#include "ui/NoviceGuideView.h"
#include "ui/PhilanthropistView.h"
#include "ui/UIControl.h"

// Each body reaches its view or field controller.
namespace smallgames {

// A tide asked for while there is no MonsterControl is lost; it does not start when the field
// appears.
void StartAnger(int id, int idx, int num) {
  if (MonsterControl* conveyor = GameControl::Instance ? GameControl::Instance->GetMonsterControl() : nullptr)
    conveyor->StartAnger(id, idx, num);
}

void AddMimic(const std::string& name, const std::string& value) {
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr)
    scene->AddMimic(name, value);
}

namespace {

// The one lookup behind the rage button, chest and bottle calls; null when either the UI root or
// the bar is missing, which each caller tests.
TopButtonBarView* TopBar() { return UIControl::Instance ? UIControl::Instance->GetTopButtonBarView() : nullptr; }

}  // namespace

void InitButtonAnger() {
  if (TopButtonBarView* bar = TopBar()) bar->InitButtonAnger();
}

void ChangeChestImageText(int flag, int value) {
  if (TopButtonBarView* bar = TopBar()) bar->ChangeChestImageText(flag, value);
}

void ChangeMagicBottle(int value) {
  if (TopButtonBarView* bar = TopBar()) bar->ChangeMagicBottle(value);
}

void OnClickAll(double value) {
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr) strip->OnClickAll(value);
}

void ShowDevilsEye(float timer) {
  if (FloatingView* overlay = UIControl::Instance ? UIControl::Instance->GetFloatingView() : nullptr)
    overlay->ShowDevilsEye(timer);
}

void ShowTipsCarnival(bool state, float timerout, int pro) {
  if (FloatingView* overlay = UIControl::Instance ? UIControl::Instance->GetFloatingView() : nullptr)
    overlay->ShowTipsCarnival(state, timerout, pro);
}

void ShowEquipmentView() {
  if (FullView* full = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    full->ShowView(FullViewType::EquipmentView, false);
}

void PlayCubeEffect() {
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr)
    scene->PlayCubeEffect();
}

bool ShowNews(const std::string& text, int buffID) {
  BaseBarView* bar = UIControl::Instance ? UIControl::Instance->GetBaseBarView() : nullptr;
  // False also covers a bar that exists but answers false itself, so the caller cannot tell the
  // two cases apart.
  return bar && bar->ShowNews(text, buffID);
}

void UpdateTaskDatas(TaskType type, int targetID, double value) {
  if (NoviceGuideView* card = UIControl::Instance ? UIControl::Instance->GetNoviceGuideView() : nullptr)
    card->UpdateTaskDatas(type, targetID, value);
}

void RelastData() {
  if (PhilanthropistView* panel = UIControl::Instance ? UIControl::Instance->GetPhilanthropistView() : nullptr)
    panel->RelastData();
}

}  // namespace smallgames
