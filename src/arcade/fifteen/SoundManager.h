#pragma once
// The fifteen puzzle's sounds: one audio source plays the click, the solve and the
// two tile sounds, each replacing the one that plays. When the main game is there,
// its music setting mutes the source (the effects with it) and its volume setting
// sets the source's volume; otherwise the source keeps the scene's own settings.

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

class SoundManager : public engine::Component {
 public:
  static SoundManager* Instance;

  // The scene's clips and source.
  const engine::AudioClip* clickSound = nullptr;
  const engine::AudioClip* gameOverSound = nullptr;
  const engine::AudioClip* moveableTileSound = nullptr;
  const engine::AudioClip* unmovableTileSound = nullptr;
  engine::Handle<engine::AudioSource> mySources;

  // Publishes Instance and applies the main game's sound settings.
  void Awake() override;
  void OnDestroy() override;

  void MakeClickSound();
  void MakeGameOverSound();
  void MakeMoveableTileSound();
  void MakeUnmovableTileSound();
  // Plays the source's current clip.
  void MakeSound();
  // The click, then full volume.
  void EnableSound();
  // Volume 0.
  void DisableSound();

 private:
  void PlayClip(const engine::AudioClip* clip);
};
