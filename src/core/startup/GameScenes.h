#pragma once
// Registers the game's scenes with the engine, each as the code that builds it.

namespace startup {

inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kMainScene = "Main";

void RegisterGameScenes();
// Builds "Main"; the table hub is alive by then.
void BuildMainScene();

}  // namespace startup
