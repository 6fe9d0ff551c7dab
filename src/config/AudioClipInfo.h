#pragma once
#include <string>
#include <string_view>

#include "config/AudioClipType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/TextForms.h"

// One row of the sound table: a sound kind, its display name in each language and
// its clip (null when the resource is missing).
struct AudioClipInfo {
  AudioClipType Type = AudioClipType::Empty;
  TextForms Name;
  const engine::AudioClip* Clip = nullptr;

  std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
  void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

  void Describe(dump::FieldWriter& w) const { w("Type", Type)("Name", Name)("Clip", Clip); }
};
