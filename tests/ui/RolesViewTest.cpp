// The heroes panel on "Main": the positions the challenge opens for upgrades, the
// hero card's stars and frame, the totals, the attribute books' cap, the player
// level, dressing up a hero (on the field), the redraws on game events and the
// first hero that can pay for an upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EquipmentPieces.h"
#include "core/NoviceTasksFixture.h"
#include "core/state/TSEvent.h"
#include "core/world/PixelCharacterController.h"
#include "core/world/RoleControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "toolkit/MyButton.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/HudFixture.h"
#include "ui/MainScreenFixture.h"
#include "ui/RolesView.h"

namespace {

using engine::GameObject;

// Paths for Label(), Shown() and Tap(), which work without the leading "UIControl/"; Input's own
// calls need it put in front.
const std::string kPage = "RolesView/View/Scroll View2/Viewport/Content/Obj/";
const std::string kBlocks = kPage + "RoleDesc2/";

// Load() is left to the tests and not done in a SetUp, because several of them fill the save
// before the panel is first drawn.
class RolesPanel : public MainScreenTest {
 protected:
  void Load() {
    LoadMain();
    panel = UIControl::Instance->GetView<RolesView>(ViewType::RolesView);
    ASSERT_NE(panel, nullptr);
    UIControl::Instance->ViewShow(ViewType::RolesView);
  }
  RolesData& Hero(int id) const { return Save().RoleDatas.at(id); }
  // A position is an index into the save's order of heroes, counted from 0, and not the hero's id.
  int HeroAt(int position) const { return Save().RoleDatas.AtIndex(position)->first; }
  static std::string Text(TextType type) { return toolkit::GetText(type); }
  static int GoldStars() {
    int gold = 0;
    // The comparison adds 1 or 0, so the result is how many of the five star images use the gold
    // sprite.
    for (int j = 1; j <= 5; ++j) gold += SpriteOf(kPage + "Role/Starts/Image" + std::to_string(j)) == "StarGold";
    return gold;
  }
  static float Value(const std::string& path) { return Object(path)->GetComponent<engine::ui::Slider>()->value(); }

  RolesView* panel = nullptr;
};

TEST_F(RolesPanel, TheChallengeLevelOpensThePositionsThatMayBeUpgraded) {
  struct Case {
    int challengeLevel, position;
    TextType refusal;  // Empty: upgraded
  };
  // Level 1 opens none of the tested positions, level 3 opens position 1 and level 10 also opens 2
  // and 9. Position 1 has a refusal text of its own.
  const Case cases[] = {{1, 1, TextType::WPText143}, {1, 2, TextType::WPText144}, {1, 9, TextType::WPText144},
                        {3, 1, TextType::Empty},     {3, 2, TextType::WPText144}, {3, 9, TextType::WPText144},
                        {10, 1, TextType::Empty},    {10, 2, TextType::Empty},    {10, 9, TextType::Empty}};
  Load();
  for (const Case& c : cases) {
    Save().BattleDatas.L = c.challengeLevel;
    // Refilled for each case, so that a refusal comes from the position and not from the price.
    Save().BluePotion2 = 1000;
    const int id = HeroAt(c.position);
    const int level = Hero(id).L;
    // Toasts of earlier cases may still be standing, so a refusal is checked as one more than
    // before.
    const std::size_t toasts = StandingToasts().size();
    const bool upgraded = panel->LvUp(id, 1);
    EXPECT_EQ(upgraded, c.refusal == TextType::Empty) << c.challengeLevel << " " << c.position;
    EXPECT_EQ(Hero(id).L, level + (upgraded ? 1 : 0)) << "a locked hero of an open position is upgraded too";
    if (c.refusal != TextType::Empty) {
      ASSERT_EQ(StandingToasts().size(), toasts + 1);
      EXPECT_EQ(StandingToasts().back(), (Toast{Text(TextType::InformationErrorTitle), Text(c.refusal)}));
    }
  }
  EXPECT_FALSE(panel->LvUp(HeroAt(0), 4)) << "no such upgrade";
}

TEST_F(RolesPanel, TheCardShowsTheStarsOfTheQualityTierAndItsFrame) {
  struct Case {
    int quality, goldStars;
    const char* frame;
  };
  Load();
  // Quality 5 fills the five stars of the white frame. 6 is the first of the green one and starts
  // again at no gold star, and 36 likewise shows none on red.
  for (const Case& c : {Case{5, 5, "100_White"}, Case{6, 0, "100_Green"}, Case{36, 0, "100_Red"}}) {
    Hero(101).QL = c.quality;
    panel->InstantiateCharacter(101);
    EXPECT_EQ(GoldStars(), c.goldStars) << c.quality;
    EXPECT_EQ(SpriteOf(kPage + "Role"), c.frame) << c.quality;
  }
}

TEST_F(RolesPanel, TalentsOfGoldReadAsPercentAndTheOthersAsTheyAre) {
  Load();
  panel->InstantiateCharacter(103);
  EXPECT_EQ(Label(kPage + "AttList/Text4"), toolkit::Texts().GetText(TextType::WPText65, "2"));
  panel->InstantiateCharacter(107);
  EXPECT_EQ(Label(kPage + "AttList/Text4"), toolkit::Texts().GetText(TextType::WPText66, "3"));
  EXPECT_EQ(Label(kPage + "Name"), GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(107)->GetName());
  EXPECT_EQ(Label(kPage + "ButtonConfirm/Text"), Text(TextType::WeiJieSuo)) << "not owned";
  EXPECT_TRUE(Shown(kBlocks + "Att1/LockGrey"));
  // Going back to the hero in use has to take the lock covers away again, which the hero before
  // left shown.
  panel->InstantiateCharacter(101);
  EXPECT_EQ(Label(kPage + "ButtonConfirm/Text"), Text(TextType::ShiYongZhong));
  EXPECT_FALSE(Shown(kBlocks + "Att1/LockGrey"));
}

TEST_F(RolesPanel, FullAttributeBooksShowTheMaxAndAHoldGetsNoUpgrade) {
  Hero(101).AL = 150;
  // The amount is set this high to keep the price from being the obstacle, so the refusal comes
  // from AL being full at 150.
  Save().Ham = 1e30;
  Load();
  EXPECT_EQ(Label(kBlocks + "Att3/Button/Reward/Text"), Text(TextType::WPText45));
  EXPECT_FALSE(Interactable(kBlocks + "Att3/Button"));
  EXPECT_FALSE(Shown(kBlocks + "Att3/Button/Reward/Image"));
  // The press reaches MyButton although the button is not interactable, so the hold has to end
  // through the false answer.
  ASSERT_TRUE(engine::ui::Input::PointerDown("UIControl/" + kBlocks + "Att3/Button"));
  EXPECT_FALSE(Object(kBlocks + "Att3/Button")->GetComponent<MyButton>()->IsDown) << "LvUp answered false";
  EXPECT_EQ(Hero(101).AL, 150);
  engine::ui::Input::PointerUp("UIControl/" + kBlocks + "Att3/Button");
}

TEST_F(RolesPanel, AHeldLevelButtonUpgradesEveryHalfSecondUntilThePotionsRunOut) {
  Save().BluePotion2 = 40 + 42;  // levels 1 and 2; level 3 would cost 45
  Load();
  const std::string button = "UIControl/" + kBlocks + "Att1/Button";
  ASSERT_TRUE(engine::ui::Input::PointerDown(button));
  // The press itself makes the first upgrade, at once; the repeats follow at 0.5 s and 1 s.
  EXPECT_EQ(Hero(101).L, 2);
  runner.RunFor(0.55);
  EXPECT_EQ(Hero(101).L, 3);
  EXPECT_EQ(Label(kBlocks + "Att1/Name"), toolkit::Texts().GetText(TextType::WPText52, 3));
  // 1.1 s into the hold the second repeat finds 82 - 40 - 42 = 0 potions, so it fails and ends the
  // hold.
  runner.RunFor(0.55);
  EXPECT_EQ(Hero(101).L, 3);
  EXPECT_FALSE(Object(kBlocks + "Att1/Button")->GetComponent<MyButton>()->IsDown);
  engine::ui::Input::PointerUp(button);
}

TEST_F(RolesPanel, TheExperienceBarFollowsTheLevelAndIsFullAtTheLast) {
  const PlayerLevelConfig& levels = *GameConfig::Instance->m_PlayerLevelConfig;
  // 1500.7 points into level 4: the bar uses the exact fraction of the span, while the text is cut
  // down to 1,500.
  Save().PlayerExp = levels.GetPlayerLevel(4) + 1500.7;
  user->SetGameState(GameState::StartGame);
  Load();
  NextGameSecond();
  const double span = levels.GetPlayerLevel(5) - levels.GetPlayerLevel(4);
  EXPECT_EQ(Label("RolesView/View/LV/Image/Text"), "Lv.4");
  EXPECT_FLOAT_EQ(Value("RolesView/View/LV/Bar"), static_cast<float>(1500.7 / span));
  EXPECT_EQ(Label("RolesView/View/LV/Bar/Text"), "1,500/" + ToolsManager::NumberText(std::floor(span), 0));

  Save().PlayerExp = 1e300;
  // PlayerExp was changed with the panel already drawn; the next game second redraws the bar.
  NextGameSecond();
  EXPECT_FLOAT_EQ(Value("RolesView/View/LV/Bar"), 1);
  EXPECT_EQ(Label("RolesView/View/LV/Bar/Text"), Text(TextType::WPText45));
}

TEST_F(RolesPanel, AnotherPanelStillRedrawsTheHiddenHeroPageAndCountsTheHeroesTask) {
  constexpr int kHeroesTask = 8;
  GiveNoviceTask(Save(), kHeroesTask);
  LoadMain();
  UIControl::Instance->ViewShow(ViewType::BuffsView);
  EXPECT_GE(Save().TaskDatas.at(kHeroesTask).Value, 1) << "the switch hid the heroes panel, which counts";
  // The first switch may have counted more than once, so the count is put back to 0 and the next
  // load has to add exactly 1.
  Save().TaskDatas.at(kHeroesTask).Value = 0;
  Load();
  EXPECT_EQ(Save().TaskDatas.at(kHeroesTask).Value, 1);
  // Written straight into the save without an event, so the switch below is what brings the new
  // level to the label.
  Hero(101).L = 7;
  UIControl::Instance->ViewShow(ViewType::BuffsView);
  EXPECT_FALSE(Shown("RolesView/View"));
  EXPECT_EQ(TextOf(UIControl::Instance->GetViewObject(ViewType::RolesView)->FindChild("View/Scroll View2/Viewport/Content/Obj/RoleDesc2/Att1/Name")),
            toolkit::Texts().GetText(TextType::WPText52, 7));
}

TEST_F(RolesPanel, AChestPieceOrABottleChangeRedrawsTheShownPanelInPlayOnly) {
  const EquipmentData sword = MakePiece(EquipmentType::Weapons, 2, EquipmentQualityType::Gold, 0.1);
  Load();
  const std::string slot = kPage + "Equipments/Weapons/Image";
  Save().EquipmentDatas.insert_or_assign(EquipmentType::Weapons, sword);
  TriggerGameEvent(TSEvent::EquipmentChange);
  EXPECT_NE(SpriteOf(slot), "100_Gold") << "not in StartGame";
  user->SetGameState(GameState::StartGame);
  // This switch redraws the page as it hides it, so Purple is set after it; otherwise the slot
  // would show it without the event.
  UIControl::Instance->ViewShow(ViewType::BuffsView);
  Save().EquipmentDatas.at(EquipmentType::Weapons).QualityType = EquipmentQualityType::Purple;
  TriggerGameEvent(TSEvent::EquipmentChange);
  const GameObject* hidden = UIControl::Instance->GetViewObject(ViewType::RolesView)->FindChild(
      "View/Scroll View2/Viewport/Content/Obj/Equipments/Weapons/Image");
  EXPECT_NE(hidden->GetComponent<engine::ui::Image>()->sprite, toolkit::GetIcon("100_Purple")) << "not while hidden";
  UIControl::Instance->ViewShow(ViewType::RolesView);
  // Another new colour, set once the panel is shown again, tells a redraw by this event from what
  // was drawn before.
  Save().EquipmentDatas.at(EquipmentType::Weapons).QualityType = EquipmentQualityType::Red;
  TriggerGameEvent(TSEvent::CurrencyChange);
  EXPECT_EQ(SpriteOf(slot), "100_Red");
  EXPECT_TRUE(Shown(slot + "/Corners"));
  EXPECT_EQ(SpriteOf(slot + "/Corners"), "101_2");
  EXPECT_TRUE(Object(slot + "/Image")->GetComponent<engine::ui::Image>()->enabled());
  // A piece no row knows (a save from elsewhere) is an empty slot: left as it is.
  Save().EquipmentDatas.at(EquipmentType::Shield).ID = "77_Shield";
  Save().EquipmentDatas.at(EquipmentType::Shield).QualityType = EquipmentQualityType::Red;
  TriggerGameEvent(TSEvent::EquipmentChange);
  EXPECT_FALSE(Shown(kPage + "Equipments/Shield/Image/Corners"));
}

TEST_F(RolesPanel, ASlotTapOpensItsTooltipEveryTime) {
  Load();
  const std::string slot = kPage + "Equipments/Belt";
  GameObject* tooltip = Tips()->GetTipsDic(TipsType::EquipmentsInfo);
  for (int tap = 0; tap < 2; ++tap) {
    // Closed before each tap, so an open tooltip has to come from the tap that follows.
    Tips()->Close();
    ASSERT_TRUE(Tap(slot));
    EXPECT_FALSE(tooltip->activeSelf()) << "an empty slot shows nothing";
    EXPECT_FALSE(Object(slot)->GetComponent<engine::ui::Toggle>()->isOn()) << "the slot springs back";
  }
  Save().EquipmentDatas.at(EquipmentType::Belt) = {"1_Belt", 1, EquipmentType::Belt, EquipmentQualityType::White, {}};
  for (int tap = 0; tap < 2; ++tap) {
    Tips()->Close();
    ASSERT_TRUE(Tap(slot));
    EXPECT_TRUE(tooltip->activeSelf()) << tap;
  }
}

TEST_F(RolesPanel, TheFirstHeroThatCanPayForAnUpgrade) {
  Load();
  EXPECT_EQ(panel->CheckRedDot(), -1);
  // 40 is the price of hero 101's first level, as in the held-button test; before it is given no
  // hero qualifies and the answer is -1.
  Save().BluePotion2 = 40;
  EXPECT_EQ(panel->CheckRedDot(), 101);
}

// Dressing up walks the hero on the field, so "Main" is loaded whole.
class RolesPanelOnTheField : public HudTest {};

TEST_F(RolesPanelOnTheField, DressingUpAHeroRebuildsTheWalkingHero) {
  Save().LastSavedTimer = user->GetTime();
  user->SetRolesUnlocked(102);
  LoadMainWith({});
  ASSERT_TRUE(runner.RunUntil([this] { return user->IsStartGame(); }, 300));
  UIControl::Instance->ViewShow(ViewType::RolesView);
  RoleControl* hero = user->GetRoleControl(0).get();
  ASSERT_NE(hero, nullptr);
  // Kept for comparing addresses alone; the rebuild may free the old body, so it must not be used
  // afterwards.
  const GameObject* before = hero->GetRoleObj();
  auto* page = UIControl::Instance->GetView<RolesView>(ViewType::RolesView);
  page->InstantiateCharacter(102);
  ASSERT_TRUE(engine::ui::Input::Click("UIControl/" + kPage + "ButtonConfirm"));
  EXPECT_EQ(Save().RoleDatas.at(102).State, InfoState::Use);
  // Dressing up hands the place over: 102 moves to Use and 101 falls back to U.
  EXPECT_EQ(Save().RoleDatas.at(101).State, InfoState::U);
  EXPECT_NE(hero->GetRoleObj(), before) << "the body was built again";
  // The input has to be set on the new body's controller too, or the hero would stand still.
  EXPECT_FLOAT_EQ(hero->GetPixelCharacterController()->inputH, 0.2f);
}

}  // namespace
