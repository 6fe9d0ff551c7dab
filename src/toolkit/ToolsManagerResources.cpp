// Resources by path, and the looping sound source of the story screens and banners.

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/Audio.h"
#include "toolkit/ToolsManager.h"

const engine::Sprite* ToolsManager::ResourcesLoadSprite(std::string_view url, bool /*flag*/) {
  return engine::Resources::LoadSprite(url);
}

const engine::AudioClip* ToolsManager::ResourcesLoadAudioClip(std::string_view url) {
  return engine::Resources::LoadAudioClip(url);
}

// What comes back is a builder, not an object in the scene: engine::Instantiate runs it under a
// parent to make one.
const engine::ObjectBuilder* ToolsManager::ResourcesLoadPrefabs(std::string_view url) {
  return engine::Resources::LoadTemplate(url);
}

const engine::Material* ToolsManager::ResourcesLoadMaterial(std::string_view url) {
  return engine::Resources::LoadMaterial(url);
}

void ToolsManager::AddMusicAudioSource(engine::GameObject* go, AudioClipType type) {
  // Without a configuration the clip is null, yet the call goes on, so the source is still created
  // and set up.
  const engine::AudioClip* clip =
      GameConfig::Instance ? GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type) : nullptr;
  AddMusicAudioSource(go, clip);
}

// May be called repeatedly on the same object: an existing source is reused, and mute and volume
// are read afresh from the settings each time.
void ToolsManager::AddMusicAudioSource(engine::GameObject* go, const engine::AudioClip* clip) {
  if (!go) return;
  auto* source = go->GetComponent<engine::AudioSource>();
  if (!source) source = go->AddComponent<engine::AudioSource>();
  // Playback is started by hand at the end, once mute, volume and clip are in place.
  source->playOnEnable = false;
  source->loop = true;
  // Without a player state the settings read as missing (-1): muted.
  auto setting = [](SettingType type) {
    return UserControl::Instance ? UserControl::Instance->GetSettingsByType(type) : -1;
  };
  // Only a setting of 0 lets the music be heard; any other value mutes it.
  source->mute = setting(SettingType::ClickMusic) != 0;
  // The setting is a percentage: 50 becomes 0.5.
  source->SetVolume(setting(SettingType::VolumeMusic) / 100.0);
  // An unchanged clip is not set again and a playing source is not started again, so a repeated
  // call does not interrupt the music.
  if (source->clip() != clip) source->SetClip(clip);
  if (!source->isPlaying()) source->Play();
}
