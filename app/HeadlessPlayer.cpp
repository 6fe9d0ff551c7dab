#include "HeadlessPlayer.h"

#include <iostream>
#include <string>

#include "RealTimeFrames.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/ui/Input.h"

namespace app {

namespace {

// The buttons a first launch waits on, by scene.
struct Tap {
  const char* scene;
  const char* button;
};
constexpr Tap kTaps[] = {
    {startup::kStartScene, "Privacy/GameDesc1/ButtonPlay2"},
    {startup::kLoginScene, "Login/ButtonPlay"},
};
// A button is tapped once it has stood this long on screen (a cached sign-in
// finishes sooner), and gets as long again to answer before the next tap.
constexpr double kTapAfterSeconds = 1;
// The letter on which start-up stops when the save cannot be had.
constexpr const char* kLetter = "StartGame/Letter";

class Player {
 public:
  explicit Player(std::ostream& out) : out_(out) {}

  // One look at the screen after a frame; true once the run has reached its end.
  bool Done() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene != shown_) {
      shown_ = scene;
      out_ << "scene: " << scene << std::endl;
    }
    if (scene == startup::kMainScene) return true;
    if (scene == startup::kNoviceGuideScene) {
      out_ << "start-up done: the headless run ends at " << scene << std::endl;
      return true;
    }
    if (engine::Application::State().quitRequested) return true;
    if (scene == startup::kStartGameScene && engine::GameObject::Find(kLetter)) {
      stoppedOnLetter_ = true;
      return true;
    }
    TapWhatWaits(scene);
    return false;
  }
  const std::string& scene() const { return shown_; }
  bool stoppedOnLetter() const { return stoppedOnLetter_; }

 private:
  void TapWhatWaits(const std::string& scene) {
    const double now = engine::Time::realtimeSinceStartup();
    const Tap* waiting = nullptr;
    for (const Tap& tap : kTaps)
      if (scene == tap.scene && engine::GameObject::Find(tap.button)) waiting = &tap;
    if (!waiting) {
      waitingSince_ = -1;
      return;
    }
    if (waitingSince_ < 0) waitingSince_ = now;
    if (now - waitingSince_ < kTapAfterSeconds) return;
    engine::ui::Input::Click(waiting->button);
    waitingSince_ = now;
  }

  std::ostream& out_;
  std::string shown_;
  bool stoppedOnLetter_ = false;
  double waitingSince_ = -1;  // real time since the waiting button showed; -1: none shows
};

}  // namespace

int PlayStartUpRoad(std::ostream& out, double realSeconds) {
  Player player(out);
  const bool ended = RunFramesUntil([&] { return player.Done(); }, realSeconds);
  if (ended && !player.stoppedOnLetter()) return 0;
  if (player.stoppedOnLetter())
    std::cerr << "brindlewick: start-up stopped on the letter: the save could not be had from the game server\n";
  else
    std::cerr << "brindlewick: the game did not reach " << startup::kMainScene << " or " << startup::kNoviceGuideScene
              << " within " << realSeconds << " s; it stays in " << player.scene() << '\n';
  return 1;
}

}  // namespace app
