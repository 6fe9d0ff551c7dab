#pragma once
// Frame time as the game sees it: scaled frame time, the time scale, scaled time
// since start-up, real time since start-up and the frame count.

namespace engine {

struct Time {
  static double deltaTime();          // scaled seconds of the current frame
  static double unscaledDeltaTime();  // real seconds of the current frame
  static double time();               // scaled seconds since start-up
  static double realtimeSinceStartup();
  static long long frameCount();
  static double timeScale();
  static void SetTimeScale(double scale);
  static double fixedDeltaTime();
  static void SetFixedDeltaTime(double seconds);
  // A frame runs at most this many fixed steps; time gathered beyond them is dropped.
  static constexpr int maxFixedStepsPerFrame = 100;
};

}  // namespace engine
