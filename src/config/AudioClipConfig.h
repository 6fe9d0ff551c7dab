#pragma once
// The sound table: one row per sound kind with its display name and clip. Clips
// are loaded once at start and shared by every row that names the same path.

#include <string>
#include <string_view>

#include "config/AudioClipInfo.h"
#include "config/AudioClipType.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Resources.h"

class AudioClipConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "AudioClipConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitAudioClipInfos(AudioClipType type, std::string_view name, const std::string& url);

  // The row's clip; null for a kind without a row or whose resource is missing.
  const engine::AudioClip* GetAudioClipByType(AudioClipType type) const;
  // The row's name in the current language; empty for a kind without a row.
  std::string GetAudioClipName(AudioClipType type) const;

  engine::OrderedMap<AudioClipType, AudioClipInfo> m_AudioClipInfos;
  // Clips by resource path, also those that were missing (kept as null).
  engine::OrderedMap<std::string, const engine::AudioClip*> m_Clips;
};
