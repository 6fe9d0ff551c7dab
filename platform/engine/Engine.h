#pragma once
// The engine's frame loop. One frame, in order:
//   time advances by the frame time (scaled by the time scale)
//   fixed steps run for the scaled time gathered (FixedUpdate, then the 2D and 3D physics steps)
//   Start of every component created since the last frame
//   a press of the pointer over a 2D collider reaches its tap handlers (ColliderTaps.h)
//   Update, then routines and scheduled calls that are due, then LateUpdate
//   routines waiting for the end of the frame, in the order they were started
//   cameras with a target texture draw into it
//   destruction of objects whose destroy is due
//   a pending scene load
// Tests and the headless app drive frames through a Runner.

#include <functional>

namespace engine {

class Runner {
 public:
  explicit Runner(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
  // Runs one frame of the given (real) length.
  void Step(double frameTime);
  void Step() { Step(frameTime_); }
  void Frames(int count);
  // Runs frames of the runner's frame time until seconds of real time have passed.
  void RunFor(double seconds);
  // Runs frames until the condition holds, at most maxFrames; true when it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

 private:
  double frameTime_;
};

struct EngineControl {
  // Destroys every object (running their disable and destroy steps), forgets the
  // registered scenes and resources, and resets time, random, the app settings and
  // the audio log. Tests start from here.
  static void Reset();
  // Objects alive now, for tests and benchmarks.
  static int LiveObjectCount();
  static int RunningRoutineCount();
};

}  // namespace engine
