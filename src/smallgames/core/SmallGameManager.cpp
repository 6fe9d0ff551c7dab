#include "smallgames/core/SmallGameManager.h"

#include <string>

namespace {

using Step = SmallGameManager::Step;

// The forty seasons from 10013 to 10041 have no member yet.
void AddFestivalSteps(std::vector<Step>& steps) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int id = 10013; id <= 10041; ++id) list.push_back("Festival" + std::to_string(id));
    return list;
  }();
  for (const std::string& name : names) steps.push_back({name});
}

std::vector<Step> BuildStartOrder() {
  std::vector<Step> steps = {
      {"Christmas"}, {"Easter"}, {"Halloween"}, {"ValentinesDay"}, {"BusinessFestival"}, {"Bg"},
      {"MinAD", [](SmallGameManager& m) { m.MinAD->Start(); }},
      {"GoldMusic"}, {"Music"}, {"CandyBar"}, {"ShiningVeil"}, {"GoldSwitch"}, {"Research"}, {"News"},
      {"News2"}, {"PositiveEnergy"}, {"WorldHealthDay"}, {"LaborDay"}, {"ChildrenDay"}, {"DuanFestival"},
      {"NationalDay"}, {"ElectronicFestival"},
  };
  AddFestivalSteps(steps);
  steps.insert(steps.end(), {
      {"MinCarnival"}, {"MinDailyRewards"}, {"MinDoubleSpeed"}, {"MinChest"},
      {"MinAnger", [](SmallGameManager& m) { m.MinAnger->Start(); }},
      {"MinAutoBattle", [](SmallGameManager& m) { m.MinAutoBattle->Start(); }},
      {"MinMonsters", [](SmallGameManager& m) { m.MinMonsters->Start(); }},
      {"MinMagicCoin"}, {"MinMatch"},
      {"MinMedal", [](SmallGameManager& m) { m.MinMedal->Start(); }},
  });
  return steps;
}

std::vector<Step> BuildUpdateOrder() {
  return {
      {"ValentinesDay"}, {"BusinessFestival"},
      {"ChestMonster", [](SmallGameManager& m) { m.ChestMonster->Update(); }},
      {"DevilsEye"}, {"News"}, {"News2"}, {"Research"}, {"MinCarnival"}, {"MinChest"},
      {"MinAutoBattle", [](SmallGameManager& m) { m.MinAutoBattle->Update(); }},
      {"MinMatch"},
  };
}

void Walk(const std::vector<Step>& walk, SmallGameManager& manager) {
  for (const Step& step : walk)
    if (step.run) step.run(manager);
}

}  // namespace

SmallGameManager::SmallGameManager()
    : ChestMonster(std::make_unique<GameChestMonster>()),
      MinAnger(std::make_unique<MinGameAnger>()),
      MinAutoBattle(std::make_unique<MinGameAutoBattle>()),
      MinMonsters(std::make_unique<MinGameMonsters>()),
      MinAD(std::make_unique<MinGameAD>()),
      MinMedal(std::make_unique<MinGameMedal>()) {}

void SmallGameManager::Init() { Walk(StartOrder(), *this); }

void SmallGameManager::Update() { Walk(UpdateOrder(), *this); }

engine::GameObject* SmallGameManager::Fun(FunType /*type*/) {
  // GameDevilsEye, GameResearch and GameNews start their members here once those
  // are part of the game.
  return nullptr;
}

const std::vector<Step>& SmallGameManager::StartOrder() {
  static const std::vector<Step> steps = BuildStartOrder();
  return steps;
}

const std::vector<Step>& SmallGameManager::UpdateOrder() {
  static const std::vector<Step> steps = BuildUpdateOrder();
  return steps;
}

std::vector<std::string_view> SmallGameManager::Called(const std::vector<Step>& walk) {
  std::vector<std::string_view> members;
  for (const Step& step : walk)
    if (step.run) members.push_back(step.member);
  return members;
}
