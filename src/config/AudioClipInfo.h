#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/AudioClipType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/ToolsManager.h"

// One row of the sound table: a sound kind, its display name in each language and
// its clip (null when the resource is missing).
struct AudioClipInfo {
  AudioClipType Type = AudioClipType::Empty;
  std::vector<std::string> Name;
  const engine::AudioClip* Clip = nullptr;

  std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
  void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

  void Describe(dump::FieldWriter& w) const { w("Type", Type)("Name", Name)("Clip", Clip); }
};
