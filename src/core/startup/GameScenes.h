#pragma once
// Registers the game's scenes with the engine, each as the code that builds it.

#include "platform/engine/GameObject.h"

namespace startup {

// The first scene: the first-launch notice.
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kStartGameScene = "StartGame";
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kNoviceGuideScene = "NoviceGuide";
inline constexpr const char* kTownScene = "Town";
inline constexpr const char* kDungeonsScene = "Dungeons";

void RegisterGameScenes();
// Builds "Main"; the table hub is alive by then.
void BuildMainScene();
// Builds the tutorial "NoviceGuide" (NoviceGuideScene.cpp).
void BuildNoviceGuideScene();
// The canvas "UIControl" of a scene's UI root, seen through camera, without its
// views or the root component (MainScene.cpp).
engine::GameObject* CreateUIRootCanvas(engine::GameObject* camera);
// The scene switch's other scenes (SideScenes.cpp).
void BuildTownScene();
void BuildDungeonsScene();

// Creates the table hub and the sound hub when they are not alive yet; both survive
// every later load.
void EnsureSurvivingHubs();
void BuildStartScene();
void BuildLoginScene();
// Builds "StartGame": its letter, its controller and the player state.
void BuildStartGameScene();

}  // namespace startup
