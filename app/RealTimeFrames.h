#pragma once
// Frames of the headless app, paced in real time: the network and the SDK stand-ins
// answer in real time, so each frame lasts as long as it says.

#include <functional>

namespace app {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Runs frames until the condition holds or realSeconds have passed; true when it held.
bool RunFramesUntil(const std::function<bool()>& condition, double realSeconds);

}  // namespace app
