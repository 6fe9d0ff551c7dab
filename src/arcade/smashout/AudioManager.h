#pragma once
// SmashOut's sound: a music source and an effects source with the game's seven clips,
// and its own mute switches for each, kept in the stored settings "MuteMusic" and
// "MuteEfx". When the main game is there, its music and effects settings mute the two
// sources and its volume sets both, once, when the scene is made.

#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

class AudioManager : public engine::Component {
 public:
  static AudioManager* Instance;
  static constexpr const char* kMuteMusicKey = "MuteMusic";
  static constexpr const char* kMuteEfxKey = "MuteEfx";

  engine::Handle<engine::AudioSource> efxSource;
  engine::Handle<engine::AudioSource> musicSource;
  const engine::AudioClip* menuMusic = nullptr;
  const engine::AudioClip* gameMusic = nullptr;
  const engine::AudioClip* buttonClick = nullptr;
  const engine::AudioClip* gameOver = nullptr;
  const engine::AudioClip* slide = nullptr;
  const engine::AudioClip* counter = nullptr;
  const engine::AudioClip* smash = nullptr;
  bool muteMusic = false;
  bool muteEfx = false;

  int ExecutionOrder() const override { return SmashOutOrder::kAudioManager; }
  // Publishes Instance (a second one destroys its object) and applies the main
  // game's settings to the sources.
  void Awake() override;
  void OnDestroy() override;
  // The stored mute switches, then the menu's music.
  void Start() override;

  // Switches the music source to the clip (one already playing it goes on).
  void PlayMusic(const engine::AudioClip* clip);
  // The clip once on the effects source, over any effect still sounding.
  void PlayEffects(const engine::AudioClip* clip);
  void StopMusic();
  void MuteMusic();
  void MuteEfx();
  bool IsMusicMute() const { return muteMusic; }
  bool IsEfxMute() const { return muteEfx; }
};
