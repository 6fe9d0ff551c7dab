/*
 * Fills the shared icon table from fixed name lists and number ranges, and answers lookups from
 * it. Init sends its names through InitIcons, which loads a sprite by folder and name but stores
 * it under the name alone, so a name must be unique across all folders. Lookups try the name as
 * given before the current language's variant. The quality colours come from hex text and do not
 * touch the table.
 */
#include "config/IconConfig.h"

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "toolkit/InPlaceText.h"

#include "core/state/UserControl.h"

namespace {

// An icon's name as the loops of Init put it together.
using IconName = toolkit::InPlaceText<48>;

// Without a player this gives -1, and the variant key then starts with "-1_", which Init never
// registers.
int CurrentLanguage() {
  return UserControl::Instance ? UserControl::Instance->GetSettingsByType(SettingType::Language) : -1;
}

}  // namespace

engine::Color IconConfig::ColorFromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  unsigned rgb = 0;
  // Parsing stops at the first character that is no hex digit and still reports success, so
  // "12345G" is caught only by the end check. The length check turns away short forms such as
  // "FFF".
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size()) return {0, 0, 0, 0};
  // For 188240 a shift of 16 leaves 0x18, which is 24, and so a red of about 0.094.
  auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1};
}

namespace {

const char* QualityColorHex(EquipmentQualityType type) {
  switch (type) {
    case EquipmentQualityType::White: return "B0B0B0";
    case EquipmentQualityType::Green: return "188240";
    case EquipmentQualityType::Blue: return "2C7BA3";
    case EquipmentQualityType::Purple: return "4f266e";
    case EquipmentQualityType::Gold: return "9b813a";
    case EquipmentQualityType::Red: return "880101";
    default: return "";
  }
}

}  // namespace

// Runs once per table: a second run would throw at its first name, because nothing here empties
// the table. GameConfig calls it after the resource registration has ended, since the sprites are
// loaded on the spot.
void IconConfig::Init() {
  auto folder = [this](std::string_view url, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) InitIcons(url, name);
  };
  // Both ends are included, so "card_" with 1 and 8 gives card_1 to card_8.
  auto numbered = [this](std::string_view url, std::string_view prefix, int first, int last) {
    for (int n = first; n <= last; ++n) InitIcons(url, IconName{prefix} << n);
  };
  const std::string_view languages[] = {"0_", "1_", "2_"};

  folder("Art/Sprites/", {"NotUnlocked", "UnlockedNotBuy", "Unlocked", "Buy", "0_tag_already_have",
                          "1_tag_already_have", "2_tag_already_have"});
  folder("Art/Common/", {"Golden Sword", "exp", "Golden Coin", "Slime Gel", "Red Potion3", "Blue Potion2",
                         "Green Potion2", "Ham"});
  numbered("Art/Cards/", "card_", 1, 8);
  numbered("Art/Cards/", "card", 1, 4);
  folder("Art/Other/", {"Video"});
  folder("Art/UI/Icons/8/", {"Home", "Tiles", "Statistics", "Lock", "Skull", "Cup", "Star", "StarGold", "StarGrey"});
  folder("Art/UI/Icons/16/", {"Sword", "icon_01", "icon_03"});

  // Devil's eyes 1 to 6 have a double-eye icon in each language, the others only in
  // the first; the monster-approach banners exist in each language.
  for (int n = 1; n <= 6; ++n) {
    InitIcons("Art/Effects/", IconName{"icon_monster_eye_"} << n);
    for (std::string_view language : languages)
      InitIcons("Art/Effects/", IconName{language, "icon_monster_eye_"} << n << "_double");
  }
  // For these eyes a lookup of the bare double name finds a sprite in language 0 and gives null in
  // the others.
  auto singleLanguageEye = [this](int n) {
    InitIcons("Art/Effects/", IconName{"icon_monster_eye_"} << n);
    InitIcons("Art/Effects/", IconName{"0_icon_monster_eye_"} << n << "_double");
  };
  singleLanguageEye(9);
  for (int n = 19; n <= 52; ++n) singleLanguageEye(n);
  for (std::string_view language : languages) {
    // The prefix ends without a number, which numbered appends, as in 0_tips_monster_coming2001.
    // The two ranges skip 2006 to 2008.
    const IconName prefix{language, "tips_monster_coming"};
    numbered("Art/Effects/", prefix, 2001, 2005);
    numbered("Art/Effects/", prefix, 2009, 2010);
  }
  folder("Art/Effects/", {"0_tips_carnival", "0_tips_carnival_2"});

  for (const char* colour : {"Blue", "BlueOutlined", "Gold1", "Gold2", "GoldOutlined", "Green", "GreenOutlined", "Grey",
                             "GreyOutlined", "Translucent"})
    for (const char* state : {"", "Hover", "Down"}) InitIcons("Art/UI/Buttons/", IconName{colour, state});
  folder("Art/UI/Buttons/", {"Inactive"});

  folder("Art/UI/Bars/", {"FillBlue", "FillCopper", "FillGreen", "FillGrey", "FillOrange", "FillPurple", "FillRed",
                          "FillYellow"});
  folder("Art/UI/Bars/", {"FillBlueSmall", "FillGreenSmall", "FillGreySmall", "FillOrangeSmall", "FillPurpleSmall",
                          "FillRedSmall", "FillYellowSmall"});
  folder("Art/Expression/", {"expression_3"});
  folder("Art/Equipments/", {"100_White", "100_Green", "100_Blue", "100_Purple", "100_Gold", "100_Red"});
  numbered("Art/Equipments/", "101_", 1, 11);
}

void IconConfig::InitIcons(std::string_view url, std::string_view name) {
  // Must be read before FindOrAdd, because an unchanged size is how a repeated name is noticed.
  const std::size_t before = m_Icons.size();
  // The key is made once, from the view; a name given twice is a content error.
  auto& entry = m_Icons.FindOrAdd(name);
  if (m_Icons.size() == before) throw std::logic_error("icon \"" + std::string(name) + "\" given twice");
  // Loading comes after the duplicate check, so a repeated name throws with the first sprite still
  // in place.
  entry.second = engine::Resources::LoadSprite(toolkit::InPlaceText<96>{url, name});
}

const engine::Sprite* IconConfig::GetIconsByKey(std::string_view key) const {
  // Tests whether the name is present, not whether its sprite loaded: an entry holding null ends
  // the search without trying the variant.
  if (const auto* sprite = m_Icons.Get(std::string(key))) return *sprite;
  // With language 1, tag_already_have is looked up as 1_tag_already_have.
  const auto* variant = m_Icons.Get(std::to_string(CurrentLanguage()) + "_" + std::string(key));
  return variant ? *variant : nullptr;
}

engine::Color IconConfig::GetQualityColor(EquipmentQualityType type) { return ColorFromHex(QualityColorHex(type)); }

void IconConfig::DumpRows(const dump::RowSink& sink) const {
  // Entries whose sprite is missing get a row too.
  for (const auto& [name, sprite] : m_Icons) {
    dump::FieldWriter w;
    w("Icon", sprite);
    sink(dump::ToValue(name), w.fields);
  }
}
