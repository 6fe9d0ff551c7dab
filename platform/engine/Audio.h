#pragma once
// Audio sources: a component that plays clips. There is no sound device; what a
// source plays is recorded in the audio log (which clip, from which object, when,
// how loud), so tests and a later window can follow it.
//
// Playing follows real time (audio does not stop when the time scale is 0): a
// clip played once sounds for its length, a looping clip until it is stopped.
// Disabling the source, or deactivating its object, stops everything it plays.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Starts the clip whenever the source is enabled (again), from the beginning.
  bool playOnEnable = true;
  bool loop = false;
  // A muted source keeps playing, silently.
  bool mute = false;

  const AudioClip* clip() const { return clip_; }
  // Changing the clip stops the clip that plays now (one-shots go on).
  void SetClip(const AudioClip* clip);
  double volume() const { return volume_; }
  // Kept within 0 to 1.
  void SetVolume(double volume);

  // Plays the source's clip from the beginning, replacing the one that plays.
  void Play();
  // Plays a clip once over whatever the source plays, at volume x volumeScale.
  void PlayOneShot(const AudioClip* clip, double volumeScale = 1.0);
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip where it is (one-shots go on); UnPause plays it on from there.
  void Pause();
  void UnPause();
  bool isPaused() const { return paused_; }
  // True while the clip or a one-shot still sounds.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Sound {
    const AudioClip* clip;
    double start;
  };
  static bool Sounding(const Sound& sound, bool looping);
  void Record(const AudioClip& clip, double volume, bool oneShot) const;

  const AudioClip* clip_ = nullptr;
  double volume_ = 1.0;
  bool playing_ = false;
  bool paused_ = false;
  double start_ = 0;
  double pausedAt_ = 0;  // seconds of the clip played when it was paused
  std::vector<Sound> oneShots_;
};

// One start of a clip.
struct AudioPlay {
  std::string object;  // the name of the source's object
  std::string clip;    // the clip's path
  double time;         // real seconds since start-up
  double volume;       // the volume it started with (0 when muted)
  bool loop;
  bool oneShot;
};

struct AudioLog {
  static const std::vector<AudioPlay>& Plays();
  static void Clear();
};

}  // namespace engine
