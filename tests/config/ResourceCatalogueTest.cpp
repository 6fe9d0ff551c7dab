#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Resources.h"

namespace {

const char* KindName(engine::ResourceKind kind) {
  switch (kind) {
    case engine::ResourceKind::Sprite: return "sprite";
    case engine::ResourceKind::AudioClip: return "clip";
    case engine::ResourceKind::Material: return "material";
    case engine::ResourceKind::Template: return "template";
  }
  return "?";
}

// The hub builds every table from the shipped resources; a path that a table
// names and the catalogue lacks would leave a row silently without its sprite,
// clip or template.
TEST(ResourceCatalogue, EveryResourceATableNamesIsShipped) {
  CreateGameConfig();
  for (const auto& miss : engine::Resources::Misses())
    ADD_FAILURE() << "no " << KindName(miss.kind) << " at \"" << miss.path << "\"";

  for (const auto& [name, sprite] : GameConfig::Instance->m_IconConfig->m_Icons) EXPECT_NE(sprite, nullptr) << name;
  for (const auto& [type, info] : GameConfig::Instance->m_AudioClipConfig->m_AudioClipInfos)
    EXPECT_NE(info.Clip, nullptr) << engine::EnumToName(type);
}

}  // namespace
