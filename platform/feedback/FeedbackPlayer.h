#pragma once
// Feedback players: a component that plays a configured sequence of steps (screen
// effects, particles, a scene change) in order when asked. A hub finds its players on
// its children by name. Steps wait scaled seconds, play the particles of a child
// object, call a function the scene gave them, or load a scene; a sequence that ends by loading a scene hands the load to
// the scene manager (it takes effect at the end of that frame).
//
// Playing needs an active and enabled player; playing again while a sequence runs
// starts it over. Deactivating the player stops its sequence.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace engine {

struct FeedbackStep {
  enum class Kind { Wait, PlayParticles, LoadScene, Invoke };
  Kind kind;
  double seconds = 0;  // for Wait
  std::string target;  // child path of the particles, or the scene's name
  std::function<void()> call = {};  // for Invoke
};

class FeedbackPlayer : public Component {
 public:
  FeedbackPlayer& Wait(double seconds) { return Add({FeedbackStep::Kind::Wait, seconds, {}}); }
  FeedbackPlayer& PlayParticles(std::string childPath) {
    return Add({FeedbackStep::Kind::PlayParticles, 0, std::move(childPath)});
  }
  FeedbackPlayer& LoadScene(std::string scene) { return Add({FeedbackStep::Kind::LoadScene, 0, std::move(scene)}); }
  // Calls call when the sequence reaches the step (an empty call does nothing).
  FeedbackPlayer& Invoke(std::function<void()> call) {
    return Add({FeedbackStep::Kind::Invoke, 0, {}, std::move(call)});
  }
  const std::vector<FeedbackStep>& steps() const { return steps_; }

  // Starts the sequence; false (and nothing played) when the player is not active.
  bool PlayFeedbacks();
  void StopFeedbacks();
  bool isPlaying() const { return running_.IsRunning(); }
  int playCount() const { return playCount_; }

 private:
  FeedbackPlayer& Add(FeedbackStep step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  Routine Run();

  std::vector<FeedbackStep> steps_;
  RoutineHandle running_;
  int playCount_ = 0;
};

// The feedback player on the child of parent at childPath, or null.
FeedbackPlayer* FindFeedbackPlayer(const GameObject& parent, std::string_view childPath);

}  // namespace engine
