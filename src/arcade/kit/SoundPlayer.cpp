/*
 * Plays effects and music through three sources and keeps their switches in step with the main
 * game's settings. MakeSources creates the sources; until then music and effects stay silent, as
 * the code skips an empty source handle. Each effect runs as a coroutine that counts its overlaps
 * in the Sound itself, while musicState guards pausing and resuming. Switch changes go through
 * SetMusicOn and SetSoundOn, which store the preference, update the sources and then raise the
 * event.
 */
#include "arcade/kit/SoundPlayer.h"

#include "arcade/common/MainGameSound.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace arcadekit {

namespace {

engine::AudioSource* Source(const char* name, engine::GameObject* parent) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->playOnEnable = false;
  return source;
}

}  // namespace

void SoundPlayer::MakeSources() {
  bgmSource = engine::MakeHandle(Source("Music", &gameObject()));
  sfxSource = engine::MakeHandle(Source("Effects", &gameObject()));
  specialSfxSource = engine::MakeHandle(Source("Special Effects", &gameObject()));
}

void SoundPlayer::PlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
  StartCoroutine(CRPlaySound(sound, isSpecialSound, autoScaleVolume, maxVolumeScale));
}

// The Sound is held by reference across the wait, so it must outlive the coroutine; the count is
// lowered only afterwards.
engine::Routine SoundPlayer::CRPlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume,
                                         float maxVolumeScale) {
  if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  ++sound.simultaneousPlayCount;
  // The count already includes this play: at a maximum of 1, the first plays at 1, a second
  // overlapping one at 1/2 and a third at 1/3.
  const float scale = autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount) : maxVolumeScale;
  // A special sound falls back to the ordinary effect source when there is no special one.
  engine::AudioSource* source = isSpecialSound && specialSfxSource ? specialSfxSource.get() : sfxSource.get();
  if (source) source->PlayOneShot(sound.clip, scale);
  // The place is freed before the clip ends: a clip of 2 s gives it back after 1.4 s.
  co_await engine::WaitForSeconds(0.7 * sound.clip->length());
  --sound.simultaneousPlayCount;
}

void SoundPlayer::PlayMusic(Sound& music, bool loop) {
  engine::AudioSource* source = bgmSource.get();
  if (!source) return;
  source->SetClip(music.clip);
  source->loop = loop;
  source->Play();
  musicState = PlayingState::Playing;
}

void SoundPlayer::PauseMusic() {
  if (musicState != PlayingState::Playing) return;
  if (engine::AudioSource* source = bgmSource.get()) source->Pause();
  musicState = PlayingState::Paused;
}

void SoundPlayer::ResumeMusic() {
  // Only paused music resumes; stopped music needs PlayMusic.
  if (musicState != PlayingState::Paused) return;
  if (engine::AudioSource* source = bgmSource.get()) source->UnPause();
  musicState = PlayingState::Playing;
}

void SoundPlayer::StopMusic() {
  if (engine::AudioSource* source = bgmSource.get()) source->Stop();
  musicState = PlayingState::Stopped;
}

// Off without the main game's player state.
bool SoundPlayer::IsMusicOff() const {
  const auto settings = arcade::ReadMainGameSound();
  return !settings || settings->musicOff;
}

bool SoundPlayer::IsSoundOff() const {
  const auto settings = arcade::ReadMainGameSound();
  return !settings || settings->effectsOff;
}

bool SoundPlayer::StorePreference(const char* key, bool isOn) {
  // A missing preference counts as 1, so storing "on" for the first time reports no change, while
  // storing "off" does.
  const int before = engine::PlayerPrefs::GetInt(key, 1);
  engine::PlayerPrefs::SetInt(key, isOn ? 1 : 0);
  return before != (isOn ? 1 : 0);
}

// Muted when off; the volume is the main game's, or stays as the scene set it without one.
void SoundPlayer::Follow(engine::AudioSource* source, bool isOn) {
  if (!source) return;
  // Muting leaves the source's playback alone; ToggleMusic does the pausing.
  source->mute = !isOn;
  if (const auto settings = arcade::ReadMainGameSound()) source->SetVolume(settings->volume);
}

void SoundPlayer::SetMusicOn(bool isOn) {
  const bool changed = StorePreference(kMusicPreference, isOn);
  Follow(bgmSource.get(), isOn);
  // Raised last, so listeners find the preference and the source already updated.
  if (changed) RaiseMusicStatusChanged(isOn);
}

void SoundPlayer::SetSoundOn(bool isOn) {
  const bool changed = StorePreference(kSoundPreference, isOn);
  Follow(sfxSource.get(), isOn);
  Follow(specialSfxSource.get(), isOn);
  if (changed) RaiseSoundStatusChanged(isOn);
}

void SoundPlayer::ToggleMusic() {
  if (IsMusicOff()) {
    SetMusicOn(true);
    if (musicState == PlayingState::Paused) ResumeMusic();
  } else {
    SetMusicOn(false);
    if (musicState == PlayingState::Playing) PauseMusic();
  }
}

// The current "off" is the new "on": when the effects are off this passes true.
void SoundPlayer::ToggleSound() { SetSoundOn(IsSoundOff()); }

// Replaces both stored preferences with the main game's state, raising an event for each that
// differs. MakeSources has to come before it, or there are no sources to mute or set the volume
// of.
void SoundPlayer::ApplyGameSettings() {
  SetMusicOn(!IsMusicOff());
  SetSoundOn(!IsSoundOff());
}

}  // namespace arcadekit
