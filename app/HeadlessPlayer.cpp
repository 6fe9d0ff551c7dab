#include "HeadlessPlayer.h"

#include <iostream>
#include <string>

#include "RealTimeFrames.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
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
// A tapped button gets this long to answer before it is tapped again.
constexpr double kTapPatienceSeconds = 3;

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
    if (scene == startup::kStartGameScene || engine::Application::State().quitRequested) return true;
    TapWhatWaits(scene);
    return false;
  }
  const std::string& scene() const { return shown_; }

 private:
  void TapWhatWaits(const std::string& scene) {
    const double now = engine::Time::realtimeSinceStartup();
    if (now < nextTap_) return;
    for (const Tap& tap : kTaps)
      if (scene == tap.scene && engine::ui::Input::Click(tap.button)) nextTap_ = now + kTapPatienceSeconds;
  }

  std::ostream& out_;
  std::string shown_;
  double nextTap_ = 0;
};

}  // namespace

int PlayToStartGame(std::ostream& out, double realSeconds) {
  engine::SceneManager::LoadScene(startup::kStartScene);
  Player player(out);
  if (RunFramesUntil([&] { return player.Done(); }, realSeconds)) return 0;
  std::cerr << "brindlewick: the game did not reach " << startup::kStartGameScene << " within " << realSeconds
            << " s; it stays in " << player.scene() << '\n';
  return 1;
}

}  // namespace app
