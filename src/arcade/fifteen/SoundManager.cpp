/*
 * Plays each effect by loading its clip into the one shared source, so volume and mute apply to
 * them all. Awake takes both from the main game when its settings can be read.
 */
#include "arcade/fifteen/SoundManager.h"

#include "arcade/common/MainGameSound.h"
#include "platform/engine/Application.h"

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
  Instance = this;
  engine::Debug::Log("SoundManager: awake");
  const auto settings = arcade::ReadMainGameSound();
  if (!settings || !mySources) return;
  mySources->mute = settings->musicOff;
  mySources->SetVolume(settings->volume);
}

void SoundManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Setting the clip first matters: Play starts whatever the source holds.
void SoundManager::PlayClip(const engine::AudioClip* clip) {
  if (!mySources) return;
  mySources->SetClip(clip);
  mySources->Play();
}

void SoundManager::MakeClickSound() { PlayClip(clickSound); }
void SoundManager::MakeGameOverSound() { PlayClip(gameOverSound); }
void SoundManager::MakeMoveableTileSound() { PlayClip(moveableTileSound); }
void SoundManager::MakeUnmovableTileSound() { PlayClip(unmovableTileSound); }

void SoundManager::MakeSound() {
  if (mySources) mySources->Play();
}

void SoundManager::EnableSound() {
  MakeClickSound();
  // The click has already started on this source, so the new volume applies to it as well.
  if (mySources) mySources->SetVolume(1);
}

void SoundManager::DisableSound() {
  if (mySources) mySources->SetVolume(0);
}
