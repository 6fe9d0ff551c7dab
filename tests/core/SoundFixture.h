#pragma once
// The sound hub with its pooled sources, and what it played.

#include <string>
#include <vector>

#include "config/AudioClipType.h"
#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "platform/engine/Audio.h"

// The clip path the sound table gives the type; empty for a type without a clip.
inline std::string ClipPath(AudioClipType type) {
  const engine::AudioClip* clip = GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type);
  return clip ? clip->path() : "";
}

// One start of a sound: the source's object and the clip.
struct SoundPlay {
  std::string source;
  std::string clip;
  friend bool operator==(const SoundPlay&, const SoundPlay&) = default;
};

inline std::vector<SoundPlay> SoundsPlayed() {
  std::vector<SoundPlay> plays;
  for (const auto& play : engine::AudioLog::Plays()) plays.push_back({play.object, play.clip});
  return plays;
}

inline std::vector<std::string> ClipsPlayed() {
  std::vector<std::string> clips;
  for (const auto& play : engine::AudioLog::Plays()) clips.push_back(play.clip);
  return clips;
}
