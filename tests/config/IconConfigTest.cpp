/*
 * Fills an icon table and checks its two ways out: the stored map, read directly, and the lookup
 * by key, which also depends on the language held in the player state. The fixture therefore
 * registers the resources before Init, and creates a player state for the language setting. The
 * tests at the end need neither, so they run outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/IconConfig.h"
#include "config/ResourceCatalogue.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Resources.h"

namespace {

class IconConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameResources();
    icons.Init();
    CreatePlayerStateWithSave();
  }
  static void SetLanguage(int language) { UserControl::Instance->SetSettingsByType(SettingType::Language, language); }
  // The file name of the sprite a key finds, or "none".
  std::string Found(const std::string& key) const {
    // The lookup answers null for an unknown key, which becomes "none" so that the case table can
    // hold plain text.
    const engine::Sprite* sprite = icons.GetIconsByKey(key);
    return sprite ? std::string(sprite->name()) : "none";
  }
  IconConfig icons;
};

TEST_F(IconConfigTest, EveryEntryIsLoadedFromItsFolder) {
  ASSERT_EQ(icons.m_Icons.size(), 221u);
  for (const auto& [name, sprite] : icons.m_Icons) {
    // ASSERT ends the test on a null sprite, because the next line reads through the pointer.
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->name(), name);
  }
  EXPECT_EQ(icons.m_Icons.at("Golden Coin")->path(), "Art/Common/Golden Coin");
  EXPECT_EQ(icons.m_Icons.at("2_tips_monster_coming2010")->path(), "Art/Effects/2_tips_monster_coming2010");
  EXPECT_EQ(icons.m_Icons.at("TranslucentDown")->path(), "Art/UI/Buttons/TranslucentDown");
  EXPECT_EQ(icons.m_Icons.at("101_11")->path(), "Art/Equipments/101_11");
  EXPECT_FALSE(icons.m_Icons.contains("FillCopperSmall"));
}

TEST_F(IconConfigTest, BareNameFirstThenTheLanguageVariant) {
  const struct {
    int language;
    const char* key;
    const char* found;
  } cases[] = {
      {0, "Golden Coin", "Golden Coin"},
      {1, "Golden Coin", "Golden Coin"},
      {2, "Golden Coin", "Golden Coin"},
      {-1, "Golden Coin", "Golden Coin"},
      {1, "tag_already_have", "1_tag_already_have"},
      {2, "icon_monster_eye_1_double", "2_icon_monster_eye_1_double"},
      {0, "icon_monster_eye_22_double", "0_icon_monster_eye_22_double"},
      {1, "icon_monster_eye_22_double", "none"},
      {2, "icon_monster_eye_22_double", "none"},
      {0, "tips_carnival", "0_tips_carnival"},
      {1, "tips_carnival", "none"},
      {1, "tips_monster_coming2009", "1_tips_monster_coming2009"},
      {-1, "tag_already_have", "none"},  // no language chosen yet
      {0, "tips_danger", "none"},
      {0, "2_tag_already_have", "2_tag_already_have"},
  };
  for (const auto& c : cases) {
    // Set again for each row, or a row would be looked up in the language of the row before.
    SetLanguage(c.language);
    EXPECT_EQ(Found(c.key), c.found) << c.key << " in language " << c.language;
  }
}

TEST(IconConfigQualityColors, OpaqueFromTheHexTextOfEachQuality) {
  struct Case {
    EquipmentQualityType quality;
    engine::Color color;
  };
  // Each channel is its hex byte over 255, so 0x18 is 24 / 255, about 0.094. The comparison is
  // exact, so both sides must divide in single precision.
  const Case cases[] = {
      {EquipmentQualityType::White, {0xB0 / 255.0f, 0xB0 / 255.0f, 0xB0 / 255.0f, 1}},
      {EquipmentQualityType::Green, {0x18 / 255.0f, 0x82 / 255.0f, 0x40 / 255.0f, 1}},
      {EquipmentQualityType::Purple, {0x4f / 255.0f, 0x26 / 255.0f, 0x6e / 255.0f, 1}},
      {EquipmentQualityType::Red, {0x88 / 255.0f, 0x01 / 255.0f, 0x01 / 255.0f, 1}},
      // Any other value has no colour text: transparent black.
      {EquipmentQualityType::Empty, {0, 0, 0, 0}},
      {EquipmentQualityType::End, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IconConfig::GetQualityColor(c.quality), c.color) << engine::EnumToName(c.quality);
}

TEST(IconConfigWithoutResources, MissingSpritesAreKeptAsNone) {
  IconConfig icons;
  icons.Init();
  // The count is the same as with resources: an entry whose sprite fails to load keeps its key and
  // holds null. The lookup then gives null, just as it does for an unknown key.
  ASSERT_EQ(icons.m_Icons.size(), 221u);
  EXPECT_EQ(icons.m_Icons.at("Golden Coin"), nullptr);
  EXPECT_EQ(icons.GetIconsByKey("Golden Coin"), nullptr);
  // One miss for each entry. The count is exact, so a miss left over from earlier work would break
  // it.
  EXPECT_EQ(engine::Resources::Misses().size(), 221u);
}

}  // namespace
