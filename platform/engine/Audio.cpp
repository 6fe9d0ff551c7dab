/*
 * What sounds is worked out on demand from start times and clip lengths, so no per-frame update is
 * needed. playing_ stays true after a clip has run out, which is why isPlaying and Pause also ask
 * Sounding. Each start goes through Record into one log shared by all sources.
 */
#include "platform/engine/Audio.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

std::vector<AudioPlay>& ThePlays() {
  static std::vector<AudioPlay> plays;
  return plays;
}

}  // namespace

const std::vector<AudioPlay>& AudioLog::Plays() { return ThePlays(); }

void AudioLog::Clear() { ThePlays().clear(); }

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == clip_) return;
  clip_ = clip;
  playing_ = paused_ = false;
}

void AudioSource::SetVolume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

void AudioSource::Play() {
  // Cleared before the check, so Play on a source that can't start still ends the current clip.
  playing_ = paused_ = false;
  if (!clip_ || !isActiveAndEnabled()) return;
  playing_ = true;
  start_ = Time::realtimeSinceStartup();
  Record(*clip_, volume_, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, double volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  double now = Time::realtimeSinceStartup();
  // Finished one-shots are dropped here, which keeps the list from growing with every call.
  std::erase_if(oneShots_, [](const Sound& s) { return !Sounding(s, false); });
  oneShots_.push_back({clip, now});
  Record(*clip, std::clamp(volume_ * volumeScale, 0.0, 1.0), true);
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // playing_ is tested first because it implies a clip, which Sounding reads; a clip that already
  // ran out can't be paused.
  if (!playing_ || !Sounding({clip_, start_}, loop)) return;
  playing_ = false;
  paused_ = true;
  pausedAt_ = Time::realtimeSinceStartup() - start_;
}

void AudioSource::UnPause() {
  if (!paused_ || !isActiveAndEnabled()) return;
  paused_ = false;
  playing_ = true;
  // The start is moved so the elapsed time matches: started at 10 and paused at 13 gives 3, and
  // resuming at 20 sets the start to 17.
  start_ = Time::realtimeSinceStartup() - pausedAt_;
}

bool AudioSource::isPlaying() const {
  if (playing_ && Sounding({clip_, start_}, loop)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Sound& s) { return Sounding(s, false); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Sounding(const Sound& sound, bool looping) {
  // The same tolerance as the engine's timed waits, so summed frame times end a clip on time.
  constexpr double kTimeEpsilon = 1e-9;
  return looping || Time::realtimeSinceStartup() + kTimeEpsilon < sound.start + sound.clip->length();
}

void AudioSource::Record(const AudioClip& clip, double volume, bool oneShot) const {
  ThePlays().push_back(
      {gameObject().name(), clip.path(), Time::realtimeSinceStartup(), mute ? 0.0 : volume, loop && !oneShot, oneShot});
}

}  // namespace engine
