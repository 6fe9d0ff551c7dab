#pragma once
// The app being sent to the background and brought back. Pause and Resume (injected
// by tests and the headless driver, as the device would) notify at once, inside the
// call, every active and enabled component that implements IApplicationPauseHandler,
// in execution order and, within an order, creation order. A second Pause while
// paused, or a Resume while running, notifies nobody. Frames are not stopped: the
// driver decides whether it steps frames while the app is paused.

namespace engine {

class IApplicationPauseHandler {
 public:
  virtual ~IApplicationPauseHandler() = default;
  // true when the app goes to the background, false when it is resumed.
  virtual void OnApplicationPause(bool paused) = 0;
};

struct AppLifecycle {
  static void Pause();
  static void Resume();
  static bool isPaused();
  // Running again, without notifying (the engine's reset).
  static void Clear();
};

}  // namespace engine
