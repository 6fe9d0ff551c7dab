/*
 * Links scene names to the functions that build them and creates the hubs that outlive a scene.
 * Registration just passes the builders on, so no scene is built here. It has to run before a
 * scene is loaded by one of these names.
 */
#include "core/startup/GameScenes.h"

#include "arcade/fifteen/FifteenPuzlzeScene.h"
#include "arcade/smashout/SmashOutScene.h"
#include "arcade/tessmove/TessmoveScene.h"
#include "arcade/twinballs/TwinBallsScene.h"
#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

namespace startup {

void EnsureSurvivingHubs() {
  // The guard keeps a repeated call from adding a second GameConfig. FeelControl::Create is called
  // without one, so the check for a living sound hub has to be inside it.
  if (!GameConfig::Instance) engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  FeelControl::Create();
}

void RegisterGameScenes() {
  engine::SceneManager::Register(kStartScene, BuildStartScene);
  engine::SceneManager::Register(kLoginScene, BuildLoginScene);
  engine::SceneManager::Register(kStartGameScene, BuildStartGameScene);
  engine::SceneManager::Register(kMainScene, BuildMainScene);
  engine::SceneManager::Register(kNoviceGuideScene, BuildNoviceGuideScene);
  engine::SceneManager::Register(kTownScene, BuildTownScene);
  engine::SceneManager::Register(kDungeonsScene, BuildDungeonsScene);
  engine::SceneManager::Register(kFifteenPuzlzeScene, BuildFifteenPuzlzeScene);
  engine::SceneManager::Register(kSmashOutScene, BuildSmashOutScene);
  engine::SceneManager::Register(Gyrolet::kTwinBallsScene, Gyrolet::BuildTwinBallsScene);
  engine::SceneManager::Register(Tessmove::kTessmoveScene, Tessmove::BuildTessmoveScene);
}

}  // namespace startup
