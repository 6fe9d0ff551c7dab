#pragma once
// One hero of the hero table.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "config/TalentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/TextForms.h"

struct RolesInfo {
  int ID = 0;
  TextForms name;
  // Character sketch, base talent and how the hero is obtained.
  TextForms channelDesc;
  TalentType type = TalentType::Empty;
  // Base value of the talent.
  double typePro = 0;
  const engine::Sprite* Icon = nullptr;
  const engine::Sprite* Image = nullptr;
  // The walking character; null when the resource is missing.
  const engine::ObjectBuilder* CharacterTemplate = nullptr;
  // The path CharacterTemplate was loaded from, so the table dump can name it.
  std::string CharacterTemplatePath;

  std::string GetName() const { return ToolsManager::GetTextLanguage(name); }
  std::string GetChannelDesc() const { return ToolsManager::GetTextLanguage(channelDesc); }
  void InitName(std::string_view str) { name = ToolsManager::SetTextLanguage(str); }
  void InitChannelDesc(std::string_view str) { channelDesc = ToolsManager::SetTextLanguage(str); }

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("name", name)("channelDesc", channelDesc)("type", type)("typePro", typePro)("Icon", Icon);
    w("Image", Image)("CharacterTemplate", CharacterTemplate ? &CharacterTemplatePath : nullptr);
  }
};
