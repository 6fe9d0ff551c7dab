#pragma once
// What the small games ask of the main field and of the main screen's bars and
// panels, in one place: each call reaches the scene object that serves it and is
// skipped while the current scene has none.

#include <string>

#include "config/TaskType.h"

namespace smallgames {

// A monster tide on the field (MonsterControl.StartAnger): id 0 lets the wave
// counter pick the kind.
void StartAnger(int id, int idx, int num);
// A mimic object for slot name at its anchor (SceneControl.AddMimic).
void AddMimic(const std::string& name, const std::string& value);
// The top bar's rage button redraws (TopButtonBarView.InitButtonAnger).
void InitButtonAnger();
// The top bar's chest counter shows both kinds' stock again
// (TopButtonBarView.ChangeChestImageText).
void ChangeChestImageText(int flag, int value);
// The top bar's bottle counter shows the change and the save is uploaded
// (TopButtonBarView.ChangeMagicBottle).
void ChangeMagicBottle(int value);
// Every unlocked kind of the monster strip takes value on its meter
// (MonstersView.OnClickAll).
void OnClickAll(double value);
// A devil's eye on the floating overlay, living timer game seconds
// (FloatingView.ShowDevilsEye).
void ShowDevilsEye(float timer);
// The carnival banner for timerout seconds, the ten-times picture for pro 10
// (FloatingView.ShowTipsCarnival).
void ShowTipsCarnival(bool state, float timerout, int pro);
// The equipment reveal of the chest just opened (FullView.ShowView EquipmentView).
void ShowEquipmentView();
// The main field's cube effect (SceneControl.PlayCubeEffect).
void PlayCubeEffect();
// A line typed into the base bar's news ticker, whose tap then passes buffID on
// (BaseBarView.ShowNews); false when the scene has no base bar.
bool ShowNews(const std::string& text, int buffID);
// Progress of the current novice task (NoviceGuideView.UpdateTaskDatas).
void UpdateTaskDatas(TaskType type, int targetID, double value);
// The ad-reward panel redraws its counters (PhilanthropistView.RelastData).
void RelastData();

}  // namespace smallgames
