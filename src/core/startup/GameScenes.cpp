#include "core/startup/GameScenes.h"

#include "config/GameConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

namespace startup {

namespace {

void BuildLogin() {
  // The table hub is alive by the login scene and survives every later load.
  if (!GameConfig::Instance) engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
}

}  // namespace

void RegisterGameScenes() {
  engine::SceneManager::Register(kLoginScene, BuildLogin);
  engine::SceneManager::Register(kMainScene, BuildMainScene);
  engine::SceneManager::Register(kTownScene, BuildTownScene);
  engine::SceneManager::Register(kDungeonsScene, BuildDungeonsScene);
}

}  // namespace startup
