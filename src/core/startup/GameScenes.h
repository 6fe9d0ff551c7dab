#pragma once
// Registers the game's scenes with the engine, each as the code that builds it.

namespace startup {

inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kTownScene = "Town";
inline constexpr const char* kDungeonsScene = "Dungeons";

void RegisterGameScenes();
// Builds "Main"; the table hub is alive by then.
void BuildMainScene();
// The scene switch's other scenes (SideScenes.cpp).
void BuildTownScene();
void BuildDungeonsScene();

}  // namespace startup
