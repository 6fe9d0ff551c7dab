#include "HeadlessPlayer.h"

#include <iostream>
#include <string>

#include "RealTimeFrames.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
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
// The tutorial story's buttons, each tapped when it waits: the letter's, the look
// choice's confirm (the look stays the first one offered), the narrations' and
// the trial's.
constexpr const char* kStoryButtons[] = {
    "UIControl/FullView/CreateView/View/V1/Image/Button",   "UIControl/FullView/CreateView/View/V2/Text2/Button",
    "UIControl/FullView/CreateView/View/V2_1/Desc/Button", "UIControl/FullView/CreateView/View/V2_3/Desc/Button",
    "UIControl/FullView/CreateView/View/V2_5/Desc/Button", "UIControl/FullView/CreateView/View/V3/Desc/Button",
    "UIControl/FullView/CreateView/View/V5/Desc/Button",
};
// A button is tapped once it has stood this long on screen (a cached sign-in
// finishes sooner), and gets as long again to answer before the next tap.
constexpr double kTapAfterSeconds = 1;
// The tutorial asks nothing of the network: it is played in game time, frame after
// frame, for at most this long.
constexpr double kTutorialGameSeconds = 600;
// The letter on which start-up stops when the save cannot be had.
constexpr const char* kLetter = "StartGame/Letter";

// A button on screen that a tap would press.
bool Waiting(const char* path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  return button && button->IsInteractable();
}

// Taps the first of the buttons that waits once it has waited kTapAfterSeconds
// on the clock given.
class Tapper {
 public:
  void TapWhatWaits(const char* const* buttons, std::size_t count, double now) {
    const char* waiting = nullptr;
    for (std::size_t n = 0; n < count && !waiting; ++n)
      if (Waiting(buttons[n])) waiting = buttons[n];
    if (!waiting) {
      waitingSince_ = -1;
      return;
    }
    if (waitingSince_ < 0) waitingSince_ = now;
    if (now - waitingSince_ < kTapAfterSeconds) return;
    engine::ui::Input::Click(waiting);
    waitingSince_ = now;
  }

 private:
  double waitingSince_ = -1;  // when the waiting button showed; -1: none shows
};

class Player {
 public:
  explicit Player(std::ostream& out) : out_(out) {}

  // One look at the screen after a frame of the start-up road; true once the road
  // has reached its end.
  bool Done() {
    const std::string& scene = Look();
    if (scene == startup::kMainScene || scene == startup::kNoviceGuideScene) return true;
    if (engine::Application::State().quitRequested) return true;
    if (scene == startup::kStartGameScene && engine::GameObject::Find(kLetter)) {
      stoppedOnLetter_ = true;
      return true;
    }
    TapWhatWaits(scene);
    return false;
  }
  // One look after a frame of the tutorial; true once it has loaded "Main".
  bool TutorialDone() {
    if (Look() != startup::kNoviceGuideScene || engine::Application::State().quitRequested) return true;
    tapper_.TapWhatWaits(kStoryButtons, std::size(kStoryButtons), engine::Time::time());
    return false;
  }
  const std::string& scene() const { return shown_; }
  bool stoppedOnLetter() const { return stoppedOnLetter_; }

 private:
  // The active scene, printed when it changed.
  const std::string& Look() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene != shown_) {
      shown_ = scene;
      out_ << "scene: " << scene << std::endl;
    }
    return scene;
  }
  void TapWhatWaits(const std::string& scene) {
    for (const Tap& tap : kTaps)
      if (scene == tap.scene) {
        tapper_.TapWhatWaits(&tap.button, 1, engine::Time::realtimeSinceStartup());
        return;
      }
  }

  std::ostream& out_;
  std::string shown_;
  bool stoppedOnLetter_ = false;
  Tapper tapper_;
};

// Plays the tutorial's story in game time until it loads "Main".
bool PlayTutorial(Player& player) {
  engine::Runner runner(kFrameSeconds);
  const double until = engine::Time::time() + kTutorialGameSeconds;
  while (!player.TutorialDone()) {
    if (engine::Time::time() >= until) return false;
    runner.Step();
  }
  return true;
}

}  // namespace

int PlayStartUpRoad(std::ostream& out, double realSeconds) {
  Player player(out);
  const bool ended = RunFramesUntil([&] { return player.Done(); }, realSeconds);
  if (ended && player.scene() == startup::kNoviceGuideScene && !PlayTutorial(player)) {
    std::cerr << "brindlewick: the tutorial did not reach " << startup::kMainScene << " within "
              << kTutorialGameSeconds << " game seconds\n";
    return 1;
  }
  if (ended && !player.stoppedOnLetter()) return 0;
  if (player.stoppedOnLetter())
    std::cerr << "brindlewick: start-up stopped on the letter: the save could not be had from the game server\n";
  else
    std::cerr << "brindlewick: the game did not reach " << startup::kMainScene << " or " << startup::kNoviceGuideScene
              << " within " << realSeconds << " s; it stays in " << player.scene() << '\n';
  return 1;
}

}  // namespace app
