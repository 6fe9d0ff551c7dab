/*
 * Checks the helpers that fill buttons, text blocks, lists and pages from the game's config and
 * the player's save. Each test builds a small tree of widgets under the fixture's canvas, with the
 * child paths the helper looks up, calls the helper and reads back texts, sprites and active
 * flags. Icons are looked up in the config by name, so a check compares the very sprite the helper
 * should have set. Several tests call a helper again on the same tree, since a later call must
 * also replace what an earlier one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/InheritsConfig.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "toolkit/ToolsUI.h"
#include "ui/TemplateShapes.h"

namespace {

using engine::GameObject;
using views::Widget;

class ToolsUITest : public testing::Test {
 protected:
  void SetUp() override {
    CreateGameConfig();
    FeelControl::Create();
    user = CreatePlayerStateWithSave();
    canvas = engine::ui::CreateCanvas("UI");
    // Cleared last, so a test hears only the clips of its own steps.
    engine::AudioLog::Clear();
  }
  // Each piece is a path below the new object with the widget it carries; an empty path puts the
  // widget on the object itself.
  GameObject* Build(const std::string& name, const std::vector<views::Piece>& pieces) {
    return views::BuildShape(canvas, name, pieces);
  }
  // The path must lead to an object with a Text; nothing here checks it.
  static std::string TextAt(const GameObject* object, const char* path) {
    return object->FindChild(path)->GetComponent<engine::ui::Text>()->text;
  }
  // An empty path stands for the object itself, which is how a button's own frame is read.
  static const engine::Sprite* SpriteAt(const GameObject* object, const char* path) {
    const GameObject* at = *path ? object->FindChild(path) : object;
    return at->GetComponent<engine::ui::Image>()->sprite;
  }
  static bool Interactable(const GameObject* button) {
    return button->GetComponent<engine::ui::Button>()->interactable();
  }
  static const engine::Sprite* Icon(const char* name) { return GameConfig::Instance->m_IconConfig->GetIconsByKey(name); }

  UserControl* user = nullptr;
  GameObject* canvas = nullptr;
};

// A negative value is a cost, a positive one a reward shown with a plus sign, and zero hides the
// amount. A cost is compared with the balance of its own currency: 5 potions out of 5 can be paid,
// 5 out of 4 turn the amount red and switch the button off. A reward leaves the button on even at
// a balance of 0.
TEST_F(ToolsUITest, CurrencyButtonsShowCostsAgainstTheBalanceAndRewardsWithASign) {
  GameObject* button = Build("Button", {{"", Widget::Button}, {"Reward/Image", Widget::Picture},
                                        {"Reward/Text", Widget::Label}});
  // The gold stays at 100 for all cases, so a cost of 100 is just affordable and 101 is not.
  user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, 100.0);
  struct Case {
    ButtonType type;
    double value;
    int bottles;
    bool interactable;
    const char* amount;  // null: hidden
    const char* frame;
    const char* reward;
  };
  const Case cases[] = {
      {ButtonType::RedPotion3, -5, 5, true, "-5", "Green", "Red Potion3"},
      {ButtonType::RedPotion3, -5, 4, false, "<color=#FF0000>-5</color>", "Green", "Red Potion3"},
      {ButtonType::RedPotion3, 5, 0, true, "+5", "Green", "Red Potion3"},
      {ButtonType::RedPotion3, 0, 0, true, nullptr, "Green", "Red Potion3"},
      {ButtonType::GoldenCoin, -100, 0, true, "-100", "Blue", "Golden Coin"},
      {ButtonType::GoldenCoin, -101, 0, false, "<color=#FF0000>-101</color>", "Blue", "Golden Coin"},
      {ButtonType::Video, 0, 0, true, nullptr, "Blue", "Video"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.type)) + " " + std::to_string(c.value));
    user->UData.MagicBottle = c.bottles;
    // One button serves all cases in turn, so each call has to undo the last: after the
    // unaffordable cost, the reward of 5 must switch the button on again and drop the red.
    ToolsUI::SetButton(button, c.type, c.value);
    EXPECT_EQ(Interactable(button), c.interactable);
    EXPECT_EQ(button->FindChild("Reward/Text")->activeSelf(), c.amount != nullptr);
    if (c.amount) {
      EXPECT_EQ(TextAt(button, "Reward/Text"), c.amount);
    }
    EXPECT_EQ(SpriteAt(button, ""), Icon(c.frame));
    EXPECT_EQ(SpriteAt(button, "Reward/Image"), Icon(c.reward));
  }
}

// A cost equal to the balance is still affordable, 1500 of 1500, while 1501 is not. The amount is
// written with a thousands separator, inside the red tag too.
TEST_F(ToolsUITest, CostButtonsAreAffordableUpToTheBalanceAndStateButtonsGreyOut) {
  GameObject* button = Build("Button", {{"", Widget::Button}, {"Text", Widget::Label},
                                        {"Num/Reward/Image", Widget::Picture}, {"Num/Reward/Text", Widget::Label}});
  // Hidden first, so the active check below proves that SetButtonOpen shows the button.
  button->SetActive(false);
  const engine::Sprite* coin = Icon("Golden Coin");
  ToolsUI::SetButtonOpen(button, TextType::QueDing, 1500, 1500, coin);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(Interactable(button));
  EXPECT_EQ(TextAt(button, "Text"), "确定");
  EXPECT_EQ(TextAt(button, "Num/Reward/Text"), "1,500");
  EXPECT_EQ(SpriteAt(button, "Num/Reward/Image"), coin);
  ToolsUI::SetButtonOpen(button, TextType::QueDing, 1501, 1500, coin);
  EXPECT_FALSE(Interactable(button));
  EXPECT_EQ(TextAt(button, "Num/Reward/Text"), "<color=#FF0000>1,501</color>");

  // The frame named in the call is used only while the button is on; switched off, it takes the
  // "Inactive" one whatever name is passed.
  ToolsUI::SetButtonInteractable(button, true, "Green");
  EXPECT_TRUE(Interactable(button));
  EXPECT_EQ(SpriteAt(button, ""), Icon("Green"));
  ToolsUI::SetButtonInteractable(button, false, "Green");
  EXPECT_FALSE(Interactable(button));
  EXPECT_EQ(SpriteAt(button, ""), Icon("Inactive"));
}

// The description is hidden by an empty text and is not shown again by a later one, though its
// text is still written. The state picks which of the two badges is active, and Empty hides both.
TEST_F(ToolsUITest, TheFeatureBlockKeepsAHiddenDescriptionHiddenAndSwitchesItsBadges) {
  GameObject* block = Build("Function", {{"Title/Text", Widget::Label}, {"Title/Icon", Widget::Picture},
                                         {"Title/StateNot/Text", Widget::Label},
                                         {"Title/StateStart/Text", Widget::Label}, {"Desc", Widget::Label}});
  // Reads the object's own switch, not whether its parents are shown.
  auto shown = [&](const char* path) { return block->FindChild(path)->activeSelf(); };
  ToolsUI::SetFunctionTextView(block, TextType::QueDing, "", "Green", FunctionTextState::StateStart);
  EXPECT_FALSE(shown("Desc"));
  EXPECT_TRUE(shown("Title/StateStart"));
  EXPECT_FALSE(shown("Title/StateNot"));
  // Both badges get their texts, also the one that stays hidden.
  EXPECT_EQ(TextAt(block, "Title/StateStart/Text"), "已开启");
  EXPECT_EQ(TextAt(block, "Title/StateNot/Text"), "待启动");
  EXPECT_EQ(SpriteAt(block, "Title/Icon"), Icon("Green"));

  // The description is still off from the call before; this one changes its text but not its
  // switch.
  ToolsUI::SetFunctionTextView(block, TextType::QueDing, "three times the gold", "Green", FunctionTextState::StateNot);
  EXPECT_FALSE(shown("Desc"));
  EXPECT_EQ(TextAt(block, "Desc"), "three times the gold");
  EXPECT_TRUE(shown("Title/StateNot"));
  EXPECT_FALSE(shown("Title/StateStart"));
  ToolsUI::SetFunctionTextView(block, TextType::QueDing, "x", "Green", FunctionTextState::Empty);
  EXPECT_FALSE(shown("Title/StateNot"));
  EXPECT_FALSE(shown("Title/StateStart"));

  // The overload with a plain string is checked through the title alone.
  ToolsUI::SetFunctionTextView(block, "Only the title");
  EXPECT_EQ(TextAt(block, "Title/Text"), "Only the title");
}

// The first call makes one row per entry, named by its id, and switches the first on. A second
// call finds the rows and only refreshes the texts, so a choice the player has made is not reset.
TEST_F(ToolsUITest, TheUpgradeListMakesItsRowsOnceAndSwitchesTheFirstOnOnlyThen) {
  GameObject* upgrade = Build("Upgrade", {{"Title/Text", Widget::Label}, {"Title/Desc", Widget::Label},
                                          {"View/Text", Widget::Label}, {"View/Num/Text", Widget::Label},
                                          {"View/List", Widget::None}});
  // The hidden "Item" has the toggle and background the rows need. It remains the first child,
  // which is why the names below begin with it.
  engine::Instantiate(
      [](GameObject* at) {
        return views::BuildShape(at, "Item", {{"", Widget::Toggle}, {"Background", Widget::Picture}});
      },
      upgrade->FindChild("View/List"))
      ->SetActive(false);
  auto& save = *user->SData;
  // Two of the three entries are in state B and one in U, which gives the 2/3 counted below.
  save.BuffDatas.insert_or_assign(3001, BuffData{InfoState::B});
  save.BuffDatas.insert_or_assign(3002, BuffData{InfoState::U});
  save.InheritDatas.insert_or_assign(7001, InheritData{InfoState::B});
  // The map keeps the order of insertion, so 3002 comes before 3001 in the rows although its id is
  // larger, and it is the entry switched on.
  engine::OrderedMap<int, UpgradeType> dic;
  dic.emplace(3002, UpgradeType::Buff);
  dic.emplace(3001, UpgradeType::Buff);
  dic.emplace(7001, UpgradeType::Inherit);

  ToolsUI::SetUpgradeView(dic, upgrade, TextType::QueDing, "", TextType::WPText6);
  EXPECT_FALSE(upgrade->FindChild("Title/Desc")->activeSelf());
  GameObject* list = upgrade->FindChild("View/List");
  std::vector<std::string> rows;
  for (const auto& child : list->children()) rows.push_back(child->name());
  EXPECT_EQ(rows, (std::vector<std::string>{"Item", "3002", "3001", "7001"}));
  EXPECT_EQ(TextAt(upgrade, "View/Num/Text"), "累计观看获得奖励：（2/3）");
  const BuffInfo* bought = GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(3001);
  EXPECT_EQ(SpriteAt(list, "3001/Background"), bought->Icon);
  EXPECT_EQ(SpriteAt(list, "7001/Background"), GameConfig::Instance->m_InheritsConfig->GetInheritInfosByID(7001)->Icon);
  // The entry in state U gets no icon, unlike the two in state B.
  EXPECT_EQ(SpriteAt(list, "3002/Background"), nullptr);
  // The first entry is switched on: its click, and the text of a buff not bought yet.
  EXPECT_TRUE(list->FindChild("3002")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_EQ(TextAt(upgrade, "View/Text"), "您还没有解锁。");
  // Exactly one click: of the three new toggles only the first was switched on.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});

  // Against rows that exist: no row is made and no toggle switched on.
  for (const char* row : {"3002", "3001", "7001"})
    list->FindChild(row)->GetComponent<engine::ui::Toggle>()->SetIsOnWithoutNotify(false);
  // The toggles were switched off without notice; with the log empty too, a click in the second
  // call would show up below.
  engine::AudioLog::Clear();
  ToolsUI::SetUpgradeView(dic, upgrade, TextType::QueDing, "desc", TextType::WPText6);
  // The "Item" and the three rows from the first call.
  EXPECT_EQ(list->children().size(), 4u);
  for (const char* row : {"3002", "3001", "7001"})
    EXPECT_FALSE(list->FindChild(row)->GetComponent<engine::ui::Toggle>()->isOn()) << row;
  EXPECT_TRUE(ClipsPlayed().empty());
  EXPECT_EQ(TextAt(upgrade, "Title/Desc"), "desc");

  // This switches with notice, so the row's listener runs: it still works after the second call
  // and shows the text of the buff that is owned.
  list->FindChild("3001")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(TextAt(upgrade, "View/Text"), bought->GetDesc());
}

// The lookup tries the window's child first, then a template registered under the page folder and
// the same name, and gives null if neither exists. A page made from a template becomes a child of
// the window and is inactive, so the caller has to show it.
TEST_F(ToolsUITest, APageIsTheChildElseAnInactiveCopyOfItsTemplateElseNone) {
  engine::Resources::RegisterTemplate(std::string(ToolsUI::kSmallGamePages) + "GameChest",
                                      [](GameObject* parent) { return engine::ui::CreateUIObject("Chest page", parent); });
  // Only "GameMusic" exists as a child; "GameChest" has a template, and "GameDragon" has neither.
  GameObject* window = Build("Window", {{"GameMusic", Widget::None}});
  EXPECT_EQ(ToolsUI::GetTransformFind(window, "GameMusic"), window->FindChild("GameMusic"));
  GameObject* chest = ToolsUI::GetTransformFind(window, "GameChest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->parent(), window);
  EXPECT_FALSE(chest->activeSelf());
  EXPECT_EQ(ToolsUI::GetTransformFind(window, "GameDragon"), nullptr);
}

// Each channel is a value out of 255 divided by 255, so 176 becomes about 0.69. Empty and End are
// not qualities and give opaque black.
TEST_F(ToolsUITest, QualityColoursOutOf255AndBlackOutsideTheQualities) {
  struct Case {
    EquipmentQualityType type;
    engine::Color colour;
  };
  const Case cases[] = {
      {EquipmentQualityType::White, {176 / 255.f, 176 / 255.f, 176 / 255.f, 1}},
      {EquipmentQualityType::Green, {24 / 255.f, 130 / 255.f, 64 / 255.f, 1}},
      {EquipmentQualityType::Red, {136 / 255.f, 1 / 255.f, 1 / 255.f, 1}},
      {EquipmentQualityType::Empty, {0, 0, 0, 1}},
      {EquipmentQualityType::End, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolsUI::GetQualityColor2(c.type), c.colour) << engine::EnumToName(c.type);
}

}  // namespace
