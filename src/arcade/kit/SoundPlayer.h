#pragma once
// The arcade templates' sound player: effects that may overlap a few times at a lower
// volume, one music source, and switches that follow the main game's sound settings.
// Each game's sound manager derives from it, adds its sounds and its two events.
//
// Playing an effect: nothing while maxSimultaneousSounds copies of it are counted;
// otherwise the count rises, the clip plays once (on the special source when asked
// for and present) at maxVolumeScale, divided by the count when autoScaleVolume is
// set, and the count falls again after 0.7 times the clip's length. An entry without
// a clip is silent.
//
// The switches: the music (effects) count as off without the main game's player state,
// else when its music (click) setting is not 0. SetMusicOn stores 1 or 0 under
// "MusicPreference", mutes the music source when off and gives it the main game's
// volume, and raises the event when the stored value changed; SetSoundOn does the same
// with "SoundPreference" on both effect sources. The toggles decide from the main
// game's settings, which they never change.

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace arcadekit {

class SoundPlayer : public engine::Component {
 public:
  struct Sound {
    const engine::AudioClip* clip = nullptr;
    int simultaneousPlayCount = 0;
  };
  enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

  static constexpr const char* kMusicPreference = "MusicPreference";
  static constexpr const char* kSoundPreference = "SoundPreference";

  int maxSimultaneousSounds = 7;
  engine::Handle<engine::AudioSource> bgmSource, sfxSource, specialSfxSource;
  PlayingState musicState = PlayingState::Stopped;

  void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true, float maxVolumeScale = 1);
  engine::Routine CRPlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale);

  void PlayMusic(Sound& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  // The scene's three sources, children "Music", "Effects" and "Special Effects" of the
  // player's object, none playing on its own.
  void MakeSources();

  bool IsMusicOff() const;
  bool IsSoundOff() const;
  void SetMusicOn(bool isOn);
  void SetSoundOn(bool isOn);
  void ToggleMusic();
  void ToggleSound();

 protected:
  // The game's static events.
  virtual void RaiseMusicStatusChanged(bool isOn) = 0;
  virtual void RaiseSoundStatusChanged(bool isOn) = 0;
  // The start of the game's sound: the switches set from the main game's settings.
  void ApplyGameSettings();

 private:
  // Stores the switch; true when the stored value changed.
  static bool StorePreference(const char* key, bool isOn);
  static void Follow(engine::AudioSource* source, bool isOn);
};

}  // namespace arcadekit
