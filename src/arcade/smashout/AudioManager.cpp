/*
 * Plays music and one-shot effects through two sources, each behind two separate gates: the
 * source's own mute, set in Awake from the main game's settings, and the flags muteMusic and
 * muteEfx, which Start loads and the switches change and store.
 */
#include "arcade/smashout/AudioManager.h"

#include "arcade/common/MainGameSound.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

AudioManager* AudioManager::Instance = nullptr;

void AudioManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  const auto settings = arcade::ReadMainGameSound();
  if (!settings) return;
  if (musicSource) {
    musicSource->mute = settings->musicOff;
    musicSource->SetVolume(settings->volume);
  }
  if (efxSource) {
    efxSource->mute = settings->effectsOff;
    efxSource->SetVolume(settings->volume);
  }
}

void AudioManager::OnDestroy() {
  // A second manager that Awake destroys must not clear the first one's Instance.
  if (Instance == this) Instance = nullptr;
}

void AudioManager::Start() {
  muteMusic = engine::PlayerPrefs::GetInt(kMuteMusicKey, 0) == 1;
  muteEfx = engine::PlayerPrefs::GetInt(kMuteEfxKey, 0) == 1;
  PlayMusic(menuMusic);
}

void AudioManager::PlayMusic(const engine::AudioClip* clip) {
  if (muteMusic || !musicSource) return;
  if (musicSource->clip() == clip && musicSource->isPlaying()) return;
  musicSource->SetClip(clip);
  musicSource->Play();
}

void AudioManager::PlayEffects(const engine::AudioClip* clip) {
  if (muteEfx || !efxSource || !clip) return;
  efxSource->PlayOneShot(clip);
}

void AudioManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

void AudioManager::MuteMusic() {
  if (muteMusic) {
    // The flag falls first, because PlayMusic returns at once while muteMusic is set.
    muteMusic = false;
    PlayMusic(menuMusic);
    engine::PlayerPrefs::SetInt(kMuteMusicKey, 0);
  } else {
    muteMusic = true;
    StopMusic();
    engine::PlayerPrefs::SetInt(kMuteMusicKey, 1);
  }
}

void AudioManager::MuteEfx() {
  // Written from the flag before it flips: muteEfx false stores 1.
  engine::PlayerPrefs::SetInt(kMuteEfxKey, muteEfx ? 0 : 1);
  muteEfx = !muteEfx;
}
