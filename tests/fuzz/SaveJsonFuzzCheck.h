#pragma once
// What every input of the save reader must satisfy, for the fuzz target and for
// the corpus replay of the normal test run: reading never crashes, and a text
// that reads is written as a document that reads back and writes the same text.

#include <string>
#include <string_view>

#include "core/state/ToolsJson.h"

inline bool SaveJsonInputHolds(std::string_view text) {
  const auto compact = [](const SavedData& save) { return engine::json::ToJson(save, engine::json::Layout::Compact); };
  const std::unique_ptr<SavedData> save = ToolsJson::JsonDecode<SavedData>(text);
  if (!save) return true;
  const std::string written = compact(*save);
  const std::unique_ptr<SavedData> again = ToolsJson::JsonDecode<SavedData>(written);
  return again && compact(*again) == written && ToolsJson::JsonDecode<SavedData>(ToolsJson::JsonEncode(*save)) != nullptr;
}
