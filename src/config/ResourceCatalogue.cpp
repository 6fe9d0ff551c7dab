/*
 * Fills the engine's resource registry with the sprites, sound clips and object templates that the
 * tables later look up by path. RegisterGameResources runs one section after another, and each
 * section hands its names or number ranges to a few small helpers that forward to
 * engine::Resources. The sections keep no state of their own and share only the registry, so a
 * path spelled here has to match, character for character, the path a table builds when it loads.
 * Three calls at the end let the views, the small games and the field backgrounds register their
 * own templates.
 */
#include "config/ResourceCatalogue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "config/IconPath.h"
#include "core/world/FieldTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "smallgames/core/SmallGamePages.h"
#include "ui/ViewTemplates.h"

namespace {

// The folder is a plain prefix put before each name, and nothing here adds a separator. A
// directory must therefore end in "/", while a caller may also pass the start of a file name, as
// the hero, card and equipment sections do.
void Sprites(std::string_view folder, std::initializer_list<std::string_view> names) {
  engine::Resources::RegisterSprites(folder, names);
}

// The length is given by hand with each clip, so replacing a sound by a longer or shorter one
// means changing its number here too.
void Clip(const std::string& path, double lengthSeconds) { engine::Resources::RegisterAudioClip(path, lengthSeconds); }

// Sprites named folder + number, for every number first to last.
void NumberedSprites(std::string_view folder, int first, int last) {
  // Both ends are included: 1 to 5 registers five sprites, and a block holding one number repeats
  // it, as 9501 to 9501 does.
  engine::Resources::RegisterNumberedSprites(folder, first, last);
}

// The shared sprites of the icon table, by folder.
void RegisterIconSprites() {
  Sprites("Art/Sprites/", {"NotUnlocked", "UnlockedNotBuy", "Unlocked", "Buy", "0_tag_already_have", "1_tag_already_have",
                           "2_tag_already_have"});
  Sprites("Art/Common/", {"Golden Sword", "exp", "Golden Coin", "Slime Gel", "Red Potion3", "Blue Potion2", "Green Potion2",
                          "Ham"});
  Sprites("Art/Cards/", {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card1", "card2",
                         "card3", "card4"});
  Sprites("Art/Other/", {"Video"});
  Sprites("Art/UI/Icons/8/", {"Home", "Tiles", "Statistics", "Lock", "Skull", "Cup", "Star", "StarGold", "StarGrey"});
  Sprites("Art/UI/Icons/16/", {"Sword", "icon_01", "icon_03"});
  // Eyes 1 to 6 have their "_double" picture in three forms, prefixed 0_, 1_ and 2_, while eye 9
  // and eyes 19 to 52 have only the 0_ form. The tide banners come in all three forms for seven
  // monster ids. RegisterPlaceholderArt builds the same 21 banner names from its loops, so a new
  // monster id has to be added in both places.
  Sprites("Art/Effects/", {"icon_monster_eye_1", "0_icon_monster_eye_1_double", "1_icon_monster_eye_1_double",
                           "2_icon_monster_eye_1_double", "icon_monster_eye_2", "0_icon_monster_eye_2_double",
                           "1_icon_monster_eye_2_double", "2_icon_monster_eye_2_double", "icon_monster_eye_3",
                           "0_icon_monster_eye_3_double", "1_icon_monster_eye_3_double", "2_icon_monster_eye_3_double",
                           "icon_monster_eye_4", "0_icon_monster_eye_4_double", "1_icon_monster_eye_4_double",
                           "2_icon_monster_eye_4_double", "icon_monster_eye_5", "0_icon_monster_eye_5_double",
                           "1_icon_monster_eye_5_double", "2_icon_monster_eye_5_double", "icon_monster_eye_6",
                           "0_icon_monster_eye_6_double", "1_icon_monster_eye_6_double", "2_icon_monster_eye_6_double",
                           "icon_monster_eye_9", "0_icon_monster_eye_9_double", "icon_monster_eye_19",
                           "0_icon_monster_eye_19_double", "icon_monster_eye_20", "0_icon_monster_eye_20_double",
                           "icon_monster_eye_21", "0_icon_monster_eye_21_double", "icon_monster_eye_22",
                           "0_icon_monster_eye_22_double", "icon_monster_eye_23", "0_icon_monster_eye_23_double",
                           "icon_monster_eye_24", "0_icon_monster_eye_24_double", "icon_monster_eye_25",
                           "0_icon_monster_eye_25_double", "icon_monster_eye_26", "0_icon_monster_eye_26_double",
                           "icon_monster_eye_27", "0_icon_monster_eye_27_double", "icon_monster_eye_28",
                           "0_icon_monster_eye_28_double", "icon_monster_eye_29", "0_icon_monster_eye_29_double",
                           "icon_monster_eye_30", "0_icon_monster_eye_30_double", "icon_monster_eye_31",
                           "0_icon_monster_eye_31_double", "icon_monster_eye_32", "0_icon_monster_eye_32_double",
                           "icon_monster_eye_33", "0_icon_monster_eye_33_double", "icon_monster_eye_34",
                           "0_icon_monster_eye_34_double", "icon_monster_eye_35", "0_icon_monster_eye_35_double",
                           "icon_monster_eye_36", "0_icon_monster_eye_36_double", "icon_monster_eye_37",
                           "0_icon_monster_eye_37_double", "icon_monster_eye_38", "0_icon_monster_eye_38_double",
                           "icon_monster_eye_39", "0_icon_monster_eye_39_double", "icon_monster_eye_40",
                           "0_icon_monster_eye_40_double", "icon_monster_eye_41", "0_icon_monster_eye_41_double",
                           "icon_monster_eye_42", "0_icon_monster_eye_42_double", "icon_monster_eye_43",
                           "0_icon_monster_eye_43_double", "icon_monster_eye_44", "0_icon_monster_eye_44_double",
                           "icon_monster_eye_45", "0_icon_monster_eye_45_double", "icon_monster_eye_46",
                           "0_icon_monster_eye_46_double", "icon_monster_eye_47", "0_icon_monster_eye_47_double",
                           "icon_monster_eye_48", "0_icon_monster_eye_48_double", "icon_monster_eye_49",
                           "0_icon_monster_eye_49_double", "icon_monster_eye_50", "0_icon_monster_eye_50_double",
                           "icon_monster_eye_51", "0_icon_monster_eye_51_double", "icon_monster_eye_52",
                           "0_icon_monster_eye_52_double", "0_tips_monster_coming2001", "0_tips_monster_coming2002",
                           "0_tips_monster_coming2003", "0_tips_monster_coming2004", "0_tips_monster_coming2005",
                           "0_tips_monster_coming2009", "0_tips_monster_coming2010", "1_tips_monster_coming2001",
                           "1_tips_monster_coming2002", "1_tips_monster_coming2003", "1_tips_monster_coming2004",
                           "1_tips_monster_coming2005", "1_tips_monster_coming2009", "1_tips_monster_coming2010",
                           "2_tips_monster_coming2001", "2_tips_monster_coming2002", "2_tips_monster_coming2003",
                           "2_tips_monster_coming2004", "2_tips_monster_coming2005", "2_tips_monster_coming2009",
                           "2_tips_monster_coming2010", "0_tips_carnival", "0_tips_carnival_2"});
  Sprites("Art/UI/Buttons/", {"Blue", "BlueHover", "BlueDown", "BlueOutlined", "BlueOutlinedHover", "BlueOutlinedDown", "Gold1",
                              "Gold1Hover", "Gold1Down", "Gold2", "Gold2Hover", "Gold2Down", "GoldOutlined", "GoldOutlinedHover",
                              "GoldOutlinedDown", "Green", "GreenHover", "GreenDown", "GreenOutlined", "GreenOutlinedHover",
                              "GreenOutlinedDown", "Grey", "GreyHover", "GreyDown", "GreyOutlined", "GreyOutlinedHover",
                              "GreyOutlinedDown", "Translucent", "TranslucentHover", "TranslucentDown", "Inactive"});
  Sprites("Art/UI/Bars/", {"FillBlue", "FillCopper", "FillGreen", "FillGrey", "FillOrange", "FillPurple", "FillRed",
                           "FillYellow", "FillBlueSmall", "FillGreenSmall", "FillGreySmall", "FillOrangeSmall",
                           "FillPurpleSmall", "FillRedSmall", "FillYellowSmall"});
  Sprites("Art/Expression/", {"expression_3"});
  // RegisterEquipmentSprites adds to this same folder. Its names start with a level from 1 to 11
  // and these with 100 or 101, so the two sets do not collide.
  Sprites("Art/Equipments/", {"100_White", "100_Green", "100_Blue", "100_Purple", "100_Gold", "100_Red", "101_1", "101_2",
                              "101_3", "101_4", "101_5", "101_6", "101_7", "101_8", "101_9", "101_10", "101_11"});
}

// The clips of the sound table with their lengths in seconds; the music tracks loop.
void RegisterSoundClips() {
  // Paths carry no file extension. Spaces, brackets and numbers such as "(11)" are part of the
  // name and must be kept exactly as the sound table spells them.
  Clip("Sounds/Interface/restart", 1.2);
  Clip("Sounds/Interface/Clicks/Click (11)", 0.2);
  Clip("Sounds/MISC/Writing (3)", 1.6);
  Clip("Sounds/Interface/Pops/Pop (1)", 0.3);
  Clip("Sounds/Items & Collectables/Coins (3)", 0.9);
  Clip("Sounds/Interface/step", 0.4);
  Clip("Sounds/Interface/step2", 0.3);
  Clip("Sounds/MISC/Alert Turn", 1.1);
  Clip("Sounds/V 2.0 Files/quick transitions (1)", 0.5);
  Clip("Sounds/V 2.0 Files/quick transitions (2)", 0.5);
  Clip("Sounds/MISC/Balloon", 0.4);
  Clip("Sounds/Items & Collectables/Crunch Bite Item (2)", 0.5);
  Clip("Sounds/Items & Collectables/Special & Powerup (11)", 1.3);
  Clip("Sounds/V 3.0 Files/Car Door (2)", 0.9);
  // The "[loop]" is only part of the name; Clip passes on a path and a length and nothing about
  // looping.
  Clip("Sounds/MISC/Alarm[loop]", 2.0);
  Clip("Sounds/Interface/Futuristic/Future Sounds (1)", 0.6);
  Clip("Sounds/V 4.0 Files/Special & Powerup (53)", 1.4);
  Clip("Sounds/Items & Collectables/Special & Powerup (22)", 1.2);
  Clip("Sounds/Items & Collectables/Special & Powerup (15)", 1.0);
  Clip("Sounds/Items & Collectables/Special & Powerup (21)", 1.5);
  Clip("Sounds/V 4.0 Files/Special & Powerup (50)", 1.6);
  Clip("Sounds/Interface/Item Purchase (5)", 0.7);
  Clip("Sounds/MISC/Prize Wheel Spin 2 Reward", 1.8);
  Clip("Sounds/V 4.0 Files/Buzz Error (12)", 0.4);
  Clip("Sounds/V 3.0 Files/Click (15)", 0.2);
  Clip("Sounds/Interface/Pops/Pop (2)", 0.3);
  Clip("Sounds/Interface/Pops/Pop (3)", 0.3);
  Clip("Sounds/Interface/YE~", 0.8);
  Clip("Sounds/V 3.0 Files/Special & Powerup (44)", 1.2);
  Clip("Sounds/Interface/Special (8)", 0.9);
  Clip("Sounds/Items & Collectables/Ice (1)", 0.7);
  Clip("Sounds/MISC/Magical Harp (5)", 2.4);
  Clip("Sounds/V 3.0 Files/Special & Powerup (41)", 1.7);
  Clip("Sounds/V 3.0 Files/Special & Powerup (42)", 1.5);
  // The four clips under "background music/" run from 48 to 96 seconds, while the longest of the
  // other clips lasts 2.4.
  Clip("Sounds/background music/Village", 72.0);
  Clip("Sounds/Interface/fight", 1.0);
  Clip("Sounds/background music/Pizz Menu LOOP", 48.0);
  Clip("Sounds/background music/Casual Menu PIANO LOOP", 64.0);
  Clip("Sounds/background music/Lighthearted LOOP LONG", 96.0);
  Clip("Sounds/V 4.0 Files/Special & Powerup (54)", 1.1);
  Clip("Sounds/V 3.0 Files/Special & Powerup (37)", 1.0);
  Clip("Sounds/V 3.0 Files/Alert (2)", 0.8);
  Clip("Sounds/Items & Collectables/Special & Powerup (19)", 0.9);
}

// An object template per name, built by the field's body of that name.
void Templates(const std::string& folder, std::initializer_list<const char*> names,
               engine::ObjectBuilder (*body)(const std::string&)) {
  // The body function runs once per name, here at registration, and the builder it returns is
  // stored under folder + name. It receives the bare name without the folder, so it can only tell
  // the templates apart by that name. As a plain function pointer it cannot be a lambda with
  // captures.
  for (const char* name : names) engine::Resources::RegisterTemplate(folder + name, body(name));
}

// Each monster form's icon and its experience and gold card, by species and form index.
void RegisterMonsterResources() {
  // These 22 forms and the 22 templates below are two separate lists. Both group as 3, 4, 3, 3, 2,
  // 3 and 4 entries, but nothing here ties a form to its template, so a new form needs an entry in
  // each.
  for (const char* form : {"2001_0", "2001_1", "2001_2", "2002_0", "2002_1", "2002_2", "2002_3", "2003_0",
                           "2003_1", "2003_2", "2004_0", "2004_1", "2004_2", "2005_0", "2005_1", "2009_0",
                           "2009_1", "2009_2", "2010_0", "2010_1", "2010_2", "2010_3"}) {
    Sprites("Art/Monsters/", {form});
    // The form ends the prefix, so "2001_0" gives the two cards "Art/UnlockCard/2001_0_10000000"
    // and "Art/UnlockCard/2001_0_20000000".
    Sprites(IconPath("Art/UnlockCard/").Append(form), {"_10000000", "_20000000"});
  }
  Templates("Prefabs/Monsters/", {"PF Slime - Green", "PF Slime - Ice", "PF Slime - Magma", "PF Zombie - A",
                                  "PF Zombie - B", "PF Zombie - C", "PF Zombie - D", "PF Bat - Black", "PF Bat - Brown",
                                  "PF Bat - Purple", "PF Spider - A", "PF Spider - B", "PF Spider - C",
                                  "PF Ghost - Blue", "PF Ghost - White", "PF Orc - A", "PF Orc - B", "PF Orc - C",
                                  "PF Mimic - Golden", "PF Mimic - Iron", "PF Mimic - Silver", "PF Mimic - Wooden"},
            world::MonsterBody);
}

// Each hero's icon, portrait and walking character.
void RegisterHeroResources() {
  // RolesConfig::InitRoles builds these paths from the hero's id: hero 101 loads "Art/Roles/101"
  // and "Art/Roles/101_image". A new hero row needs its id in this list.
  for (const char* hero : {"101", "102", "103", "104", "105", "106", "107", "108", "109", "110"})
    Sprites(IconPath("Art/Roles/").Append(hero), {"", "_image"});
  // The names are the url part of a hero row: RolesConfig::InitRoles puts the same folder before
  // it and loads the template by the result. Renaming a preset here means renaming it in that row.
  Templates("Prefabs/Roles/Character Preset/",
            {"PF Quillane - Iron Armor F", "PF Quillane - Blacksmith", "PF Quillane - Witch", "PF Quillane - Viking",
             "PF Quillane - Raincoat", "PF Quillane - Pirate", "PF Quillane - Snow Suit", "PF Quillane - White Hood2",
             "PF Quillane - Beach2", "PF Quillane - Maid2"},
            world::HeroBody);
}

// The twenty mines' icons.
void RegisterBuildingSprites() { NumberedSprites("Art/Buildings/", 1001, 1020); }

// The buff icons, by id block.
void RegisterBuffSprites() {
  // Blocks include both ends and need not be in ascending order. The gaps are real: 6301 to 6310
  // and 6312 to 6318 leave 6311 without an icon. Blocks that touch simply continue each other, as
  // the three from 5001 to 5256 do. No id lies in two blocks, which a new block should keep.
  const std::pair<int, int> blocks[] = {{3001, 3280}, {3501, 3535}, {7001, 7280}, {4001, 4018}, {4201, 4254},
                                        {4401, 4427}, {4501, 4514}, {4601, 4614}, {6001, 6003}, {5001, 5132},
                                        {5133, 5220}, {5221, 5256}, {6201, 6252}, {6301, 6310}, {6312, 6318},
                                        {6402, 6423}, {6501, 6520}, {6701, 6707}, {6801, 6807}, {6901, 6907},
                                        {70001, 70007}, {70101, 70118}, {70201, 70219}, {70301, 70314},
                                        {70401, 70414}, {70501, 71026}};
  for (const auto& [first, last] : blocks) NumberedSprites("Art/Buffs/", first, last);
}

// The achievement icons, by id block of the achievement groups.
void RegisterAchievementSprites() {
  // The blocks are not sorted, so look through the whole list before adding an id. Some ids
  // between them are left out, such as 20167 to 20172 and 20831, and 20838 is a block of its own.
  const std::pair<int, int> blocks[] = {
      {18010, 18018}, {20001, 20046}, {23001, 23025}, {20047, 20092}, {22001, 22038}, {20093, 20106},
      {21600, 21620}, {20107, 20166}, {20173, 20194}, {20201, 20480}, {20481, 20514}, {20601, 20670},
      {20701, 20715}, {20803, 20813}, {20838, 20838}, {20822, 20823}, {20827, 20830}, {20832, 20836},
      {24001, 24003}, {20851, 20862}, {20900, 20916}, {21000, 21009}, {21100, 21109}, {21200, 21209},
      {21300, 21319}, {21400, 21419}, {21500, 21507}};
  for (const auto& [first, last] : blocks) NumberedSprites("Art/Achievements/", first, last);
}

// The magic book's node icons, by id block of the nodes.
void RegisterInheritSprites() {
  // The ten blocks cover 363 of the 386 ids from 7001 to 7386; the 23 left out, such as 7003 and
  // 7111, get no icon. Many of these numbers are buff icons as well, and only the folder keeps the
  // two apart.
  const std::pair<int, int> blocks[] = {{7001, 7002}, {7004, 7004}, {7008, 7008}, {7010, 7038},
                                        {7041, 7074}, {7085, 7087}, {7091, 7110}, {7112, 7126},
                                        {7128, 7136}, {7138, 7386}};
  for (const auto& [first, last] : blocks) NumberedSprites("Art/Inherits/", first, last);
}

// Each equipment template's icon: level, "_" and the slot name.
void RegisterEquipmentSprites() {
  // Eleven levels of six slots make 66 icons, from "Art/Equipments/1_Weapons" to
  // "Art/Equipments/11_Boots". Raising the highest level needs six more pictures.
  for (int level = 1; level <= 11; ++level)
    Sprites(IconPath("Art/Equipments/", level).Append("_"), {"Weapons", "Shield", "Helmet", "Armor", "Belt", "Boots"});
}

// The magic-bottle store's item icons.
void RegisterStoreSprites() { NumberedSprites("Art/Stores/", 1, 5); }

// The small-game registry's icons, by small-game id.
void RegisterSmallGameSprites() {
  // The six ranges skip the ids without an icon: 9009, 9010, 9015 and 10002 are missing between
  // them. A new small game outside these ranges needs its id added here.
  NumberedSprites("Art/Games/", 9003, 9008);
  NumberedSprites("Art/Games/", 9011, 9014);
  NumberedSprites("Art/Games/", 9016, 9018);
  NumberedSprites("Art/Games/", 9501, 9501);
  NumberedSprites("Art/Games/", 10001, 10001);
  NumberedSprites("Art/Games/", 10003, 10041);
}

// The novice tasks' icons.
void RegisterTaskSprites() { NumberedSprites("Art/Tasks/", 1, 16); }

// The medal icons: series 1 has three levels, the other seven four.
void RegisterMedalSprites() {
  NumberedSprites("Art/Medals/", 50001, 50003);
  // Each series takes the four numbers after its round one: 50010 gives 50011 to 50014, and the
  // last, 50070, gives 50071 to 50074. With the three of series 1 that makes 31 icons.
  for (int series = 50010; series <= 50070; series += 10) NumberedSprites("Art/Medals/", series + 1, series + 4);
}

// The scene switch's map button, folded and unfolded, and the minimap's danger sign.
void RegisterMapSprites() { Sprites("Art/UI/Map/", {"Map", "Map_b", "tips_danger"}); }

// Pictures the player must recognise, which the window's placeholder art draws as a
// shape with a word of our own: the map button, the monster-tide banner in its three
// language forms (0 and 1 the Chinese ones, 2 English) and the walking hero.
void RegisterPlaceholderArt() {
  using engine::PlaceholderShape;
  // RegisterMapSprites has already registered both names; this gives them a shape and a word. The
  // danger sign gets none.
  for (const char* map : {"Map", "Map_b"})
    engine::Resources::RegisterSprite(IconPath("Art/UI/Map/").Append(map), {PlaceholderShape::Round, "Map"});
  // Indexed by the language number that also starts the sprite's name: language 2 with monster
  // 2001 gives "Art/Effects/2_tips_monster_coming2001" and the word "Tide". A fourth language
  // needs an entry here as well as a higher loop bound.
  const char* const tide[] = {"怪潮", "怪潮", "Tide"};
  for (int language = 0; language < 3; ++language)
    for (int monster : {2001, 2002, 2003, 2004, 2005, 2009, 2010})
      engine::Resources::RegisterSprite(IconPath("Art/Effects/", language).Append("_tips_monster_coming").Append(monster),
                                        {PlaceholderShape::Banner, tide[language]});
  // The path is the field's own constant and not a literal, so the figure stays with whatever
  // sprite the field names as the hero's look.
  engine::Resources::RegisterSprite(world::kHeroLookSprite, {PlaceholderShape::Figure, "Hero"});
}

}  // namespace

// Must finish before a table loads, because rows such as the heroes' fetch their sprites and
// templates by path while they are being built.
void RegisterGameResources() {
  RegisterIconSprites();
  RegisterSoundClips();
  RegisterHeroResources();
  RegisterMonsterResources();
  RegisterBuildingSprites();
  RegisterBuffSprites();
  RegisterAchievementSprites();
  RegisterInheritSprites();
  RegisterEquipmentSprites();
  RegisterStoreSprites();
  RegisterSmallGameSprites();
  RegisterTaskSprites();
  RegisterMedalSprites();
  RegisterMapSprites();
  // Comes after the icon and map sections, whose banner and map button names it registers a second
  // time with a shape.
  RegisterPlaceholderArt();
  views::RegisterViewTemplates();
  smallgames::RegisterSmallGamePages();
  world::RegisterBackgroundTemplates();
}
