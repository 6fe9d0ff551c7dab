#include "platform/feedback/FeedbackPlayer.h"

#include "platform/engine/Application.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scenes.h"

namespace engine {

bool FeedbackPlayer::PlayFeedbacks() {
  if (!isActiveAndEnabled()) return false;
  StopFeedbacks();
  ++playCount_;
  running_ = StartCoroutine(Run());
  return true;
}

void FeedbackPlayer::StopFeedbacks() {
  if (running_.IsRunning()) StopCoroutine(running_);
}

Routine FeedbackPlayer::Run() {
  // By index: a step may change the player (a scene load ends in a new scene only
  // at the end of the frame, so the rest of the sequence still runs here).
  const int play = playCount_;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    FeedbackStep step = steps_[i];
    switch (step.kind) {
      case FeedbackStep::Kind::Wait:
        co_await WaitForSeconds(step.seconds);
        break;
      case FeedbackStep::Kind::PlayParticles:
        if (GameObject* child = gameObject().FindChild(step.target)) {
          if (auto* particles = child->GetComponent<ParticleSystem>()) particles->Play();
        } else {
          Debug::LogError("feedback '" + gameObject().name() + "' has no child '" + step.target + "'");
        }
        break;
      case FeedbackStep::Kind::LoadScene:
        SceneManager::LoadScene(step.target);
        break;
      case FeedbackStep::Kind::Invoke:
        if (step.call) step.call();
        // A call that switched the player off or played it again ends this run here:
        // a stopped routine only ends at its next wait.
        if (playCount_ != play || !isActiveAndEnabled()) co_return;
        break;
    }
  }
}

FeedbackPlayer* FindFeedbackPlayer(const GameObject& parent, std::string_view childPath) {
  GameObject* child = parent.FindChild(childPath);
  return child ? child->GetComponent<FeedbackPlayer>() : nullptr;
}

}  // namespace engine
