/*
 * Checks that the resources named by the config tables can be found, and that the small path
 * builder used for icon names joins text and numbers correctly. The first test builds the config
 * and then reads the list of failed lookups, so the order of those two steps matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "config/IconPath.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Resources.h"

namespace {

// Without a default case, compilers can warn when a new kind is not handled; the final return
// covers values outside the enum.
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

TEST(IconPath, WritesItsPiecesInPlaceUpToItsRoom) {
  EXPECT_EQ(std::string_view(IconPath("Art/Buffs/", 3001)), "Art/Buffs/3001");
  EXPECT_EQ(std::string_view(IconPath("Art/Equipments/", 3).Append("_").Append("Helmet")), "Art/Equipments/3_Helmet");
  EXPECT_EQ(std::string_view(IconPath("Art/Effects/", 2).Append("_tips_monster_coming").Append(2010)),
            "Art/Effects/2_tips_monster_coming2010");
  // The smallest int, written as a subtraction because 2147483648 does not fit in an int.
  EXPECT_EQ(std::string_view(IconPath("", -2147483647 - 1)), "-2147483648");

  // The room is 52 characters. 50 letters and "10" just fit, while 50 letters and "100" need 53
  // and throw instead of being cut.
  const std::string full(52, 'a');
  EXPECT_EQ(std::string_view(IconPath(full)), full);
  EXPECT_THROW(IconPath(full).Append("b"), std::logic_error);
  EXPECT_THROW(IconPath(full + "b"), std::logic_error);
  EXPECT_THROW(IconPath(std::string(50, 'a'), 100), std::logic_error);
  EXPECT_EQ(std::string_view(IconPath(std::string(50, 'a'), 10)), std::string(50, 'a') + "10");
}

}  // namespace
