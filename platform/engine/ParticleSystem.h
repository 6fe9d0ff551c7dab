#pragma once
// Particle effects, recorded rather than drawn: a system plays for its duration
// (scaled seconds times its simulation speed), or until stopped when it loops. Play
// and Stop reach the systems of active children too. Deactivating the object stops
// the system; one that plays on awake starts again whenever it is enabled. Playing a
// system that plays already starts it over. Every play is counted, for tests.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  bool loop = true;
  double duration = 5;
  float simulationSpeed = 1;
  bool playOnAwake = false;
  // The colour particles start with (the main module's start colour).
  Color startColor;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  // Seconds of the current play, in the system's own time.
  double time() const { return time_; }
  int playCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override { playing_ = false; }
  void Update() override;

 private:
  void PlayThis();
  bool playing_ = false;
  double time_ = 0;
  int playCount_ = 0;
};

}  // namespace engine
