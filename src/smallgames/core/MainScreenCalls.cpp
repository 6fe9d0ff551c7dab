#include "smallgames/core/MainScreenCalls.h"

#include "core/world/GameControl.h"
#include "ui/MonstersView.h"
#include "ui/UIControl.h"

// Each body reaches its view or field controller once that is part of the game.
namespace smallgames {

void StartAnger(int id, int idx, int num) {
  if (MonsterControl* conveyor = GameControl::Instance ? GameControl::Instance->GetMonsterControl() : nullptr)
    conveyor->StartAnger(id, idx, num);
}

void AddMimic(const std::string& name, const std::string& value) {
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr)
    scene->AddMimic(name, value);
}

void InitButtonAnger() {}

void ChangeMagicBottle(int /*value*/) {}

void OnClickAll(double value) {
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr) strip->OnClickAll(value);
}

void UpdateTaskDatas(TaskType /*type*/, int /*targetID*/, double /*value*/) {}

void RelastData() {}

}  // namespace smallgames
