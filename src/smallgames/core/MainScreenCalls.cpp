#include "smallgames/core/MainScreenCalls.h"

// Each body reaches its view or field controller once that is part of the game.
namespace smallgames {

void StartAnger(int /*id*/, int /*idx*/, int /*num*/) {}

void AddMimic(const std::string& /*name*/, const std::string& /*value*/) {}

void InitButtonAnger() {}

void ChangeMagicBottle(int /*value*/) {}

void OnClickAll(double /*value*/) {}

void UpdateTaskDatas(TaskType /*type*/, int /*targetID*/, double /*value*/) {}

void RelastData() {}

}  // namespace smallgames
