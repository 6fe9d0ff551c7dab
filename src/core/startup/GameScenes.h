#pragma once
// Registers the game's scenes with the engine, each as the code that builds it.

namespace startup {

inline constexpr const char* kLoginScene = "Login";

void RegisterGameScenes();

}  // namespace startup
