/*
 * Builds the layouts of seven player pages and registers each with its view class. A layout is a
 * list of named pieces with a widget kind and often a box: the offset from the parent's middle, y
 * upwards, then width and height. Helpers make the repeated parts and Join strings the lists
 * together. Registration also passes functions that take a page's root and add what the lists
 * leave out, such as toggle groups and fixed texts. They find pieces by name, so a piece renamed
 * in a list must be renamed there too.
 */
#include "smallgames/features/PlayerPages.h"

#include <string>
#include <vector>

#include "config/FunType.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "smallgames/core/PageTemplate.h"
#include "smallgames/features/ChooserViews.h"
#include "smallgames/features/Choosers.h"
#include "smallgames/features/GameCurrencyView.h"
#include "smallgames/features/GameMagicCoinView.h"
#include "smallgames/features/GamePaperView.h"
#include "smallgames/features/GamePositiveEnergyView.h"
#include "ui/TemplateDressing.h"

namespace smallgames {

namespace {

using views::Look;
using W = views::Widget;

// The panels are all this wide; counted from the middle, they run from -480 to 480.
constexpr float kPanelWidth = 960;
// The text lines of the magic-coin page, 20 short of its 900 wide box on either side.
constexpr float kLineWidth = 860;

// The close button in the upper right corner of a panel height high.
std::vector<views::Piece> CloseButton(float height) {
  // For a height of 1300 the middle lies at 400, 570, which leaves 20 free to the panel's top and
  // right edges.
  return {{"ButtonX", W::Button, {kPanelWidth / 2 - 80, height / 2 - 80, 120, 120}}};
}

// The heading across the top of a panel height high, with the close button.
std::vector<views::Piece> Heading(float height) {
  // The title ends at 320 and the close button begins at 340, so a title box wider than 680 would
  // run under the button.
  return Join({{{"Title", W::None, {0, height / 2 - 80, 640, 100}}, {"Title/Text", W::Label}}, CloseButton(height)});
}

// The names must be those ChooserPage gives its two rule blocks.
std::vector<views::LookAt> RuleLooks() {
  return JoinLooks({RuleBlockLooks("FunctionText"), RuleBlockLooks("FunctionText2")});
}

// A chooser's page: the two rule blocks over the options.
std::vector<views::Piece> ChooserPage(std::vector<views::Piece> options) {
  // The lower rule block ends at 115. Options have to stay between there and the panel's bottom
  // edge at -650.
  return Join({Heading(1300), RuleBlock("FunctionText", {0, 390, 900, 300}),
               RuleBlock("FunctionText2", {0, 170, 900, 110}), options});
}

// The background chooser's four options in a two by two grid.
std::vector<views::Piece> BackgroundOptions() {
  // The remainder of i picks the column and i < 2 the row: option 1 lands at 220, -110 and option
  // 2 at -220, -370. Gaps of 40 remain between columns and rows. A fifth option would fall on the
  // third, as there are only two rows.
  std::vector<views::Piece> pieces;
  for (int i = 0; i < kChooserOptions; ++i)
    pieces.push_back({"BG_" + std::to_string(i), W::Toggle,
                      {i % 2 == 0 ? -220.0f : 220.0f, i < 2 ? -110.0f : -370.0f, 400, 220}});
  return pieces;
}

// A sound chooser's four options, one named line each, under "View".
std::vector<views::Piece> SoundOptions() {
  // The options' boxes count from the middle of "View", not of the page. The four lines lie at
  // 195, 65, -65 and -195; at 110 high they keep 20 between them and fit into the 560 of "View".
  std::vector<views::Piece> pieces = {{"View", W::None, {0, -250, 900, 560}}};
  for (int i = 0; i < kChooserOptions; ++i) {
    const std::string option = "View/O" + std::to_string(i);
    pieces.push_back({option, W::Toggle, {0, 195 - 130.0f * static_cast<float>(i), 800, 110}});
    pieces.push_back({option + "/Text", W::Label});
  }
  return pieces;
}

// The numbers at the end of the option names are the indexes that GroupOptions looks up again.
const PageShape kBG = {{0, 0, kPanelWidth, 1300}, ChooserPage(BackgroundOptions()), RuleLooks()};
// Shared by the two sound choosers, so a change here shows on both pages.
const PageShape kSound = {{0, 0, kPanelWidth, 1300}, ChooserPage(SoundOptions()), RuleLooks()};

// The options of a chooser switch one another off.
void GroupOptions(engine::GameObject* parent, const std::string& prefix) {
  // The group sits on the options' direct parent, where FindChild looks for prefix and index. A
  // missing option is passed over, but one that is found must have been laid out as a toggle,
  // since its component is used unchecked.
  auto* group = parent->AddComponent<engine::ui::ToggleGroup>();
  for (int i = 0; i < kChooserOptions; ++i)
    if (engine::GameObject* option = parent->FindChild(prefix + std::to_string(i)))
      option->GetComponent<engine::ui::Toggle>()->SetGroup(group);
}

// The magic-coin progress: the next ascension's payout, the progress to the next
// whole coin, the coins held, the multiplier, the run's length and the way to the
// ascension tree, top to bottom.
const PageShape kMagicCoin = {
    {0, 0, kPanelWidth, 1300},
    Join({CloseButton(1300),
          {{"MagicCoin", W::None, {0, 60, 900, 1000}},
           {"MagicCoin/Coin", W::None, {0, 400, 600, 160}},
           {"MagicCoin/Coin/Reward", W::None, {0, 30, 300, 100}},
           {"MagicCoin/Coin/Reward/Image", W::Picture, {-95, 0, 90, 90}},
           {"MagicCoin/Coin/Reward/Text", W::Label, {45, 0, 190, 100}},
           {"MagicCoin/Coin/Reward/Text1", W::Label, {0, -80, 600, 50}},
           {"MagicCoin/Text", W::Label, {0, 220, kLineWidth, 60}},
           {"MagicCoin/Num", W::Label, {0, 150, kLineWidth, 60}},
           {"MagicCoin/Text22", W::Label, {0, 40, kLineWidth, 60}},
           {"MagicCoin/Text23", W::Label, {0, -50, kLineWidth, 60}},
           {"MagicCoin/Text24", W::Label, {0, -140, kLineWidth, 60}},
           {"MagicCoin/Text3", W::Label, {0, -260, kLineWidth, 60}},
           {"ButtonMagicBook", W::Button, {0, -530, 520, 150}},
           {"ButtonMagicBook/Text", W::Label}}}),
    {{"MagicCoin/Text22", Look::Caption}, {"MagicCoin/Coin/Reward/Text1", Look::Caption}},
};

// The magic store: five rows, each with the hero's picture and name, the owned
// marker and the buy button with its price in bottles.
constexpr int kStoreRows = 5;

// The list is built as scroll view, viewport and content, all three the same size. Five rows at a
// pitch of 220 reach from 540 to -540 and so just fit into the 1100; a sixth would need a higher
// content.
std::vector<views::Piece> StoreRows() {
  std::vector<views::Piece> pieces = {{"Scroll View", W::None, {0, -60, 900, 1100}},
                                      {"Scroll View/Viewport", W::None, {0, 0, 900, 1100}},
                                      {"Scroll View/Viewport/Content", W::None, {0, 0, 900, 1100}}};
  for (int n = 1; n <= kStoreRows; ++n) {
    const std::string row = "Scroll View/Viewport/Content/Button" + std::to_string(n);
    // The row itself is only a picture in spite of its name; the part that takes the tap is the
    // "/Button" inside it. Row 1 lies at 440 and row 5 at -440.
    pieces.insert(pieces.end(), {{row, W::Picture, {0, 440 - 220.0f * static_cast<float>(n - 1), 880, 200}},
                                 {row + "/Image", W::Picture, {-350, 0, 150, 150}},
                                 {row + "/Name", W::Label, {-80, 20, 360, 150}},
                                 {row + "/Buy", W::Picture, {-80, -70, 220, 50}},
                                 {row + "/Buy/Text", W::Label},
                                 {row + "/Button", W::Button, {300, 0, 240, 120}},
                                 {row + "/Button/Num", W::None, {0, 0, 240, 120}},
                                 {row + "/Button/Num/Reward", W::None, views::kRewardGroup},
                                 {row + "/Button/Num/Reward/Image", W::Picture, {-95, 0, 60, 60}},
                                 {row + "/Button/Num/Reward/Text", W::Label, {45, 0, 190, 70}}});
  }
  return pieces;
}

// This panel is 200 higher than the others. The title ends at 620 and the list begins at 490.
const PageShape kCurrency = {{0, 0, kPanelWidth, 1500}, Join({Heading(1500), StoreRows()})};

// Sets only what is the same in each row: the owned marker's text and the bottle icon. The hero's
// name, picture and price are not filled in here.
void StoreLabels(engine::GameObject* page) {
  for (int n = 1; n <= kStoreRows; ++n) {
    const std::string row = "Scroll View/Viewport/Content/Button" + std::to_string(n);
    // A label text carries its simplified Chinese, traditional Chinese and English wording, in
    // this order, parted by backquotes.
    views::SetLabel(page, row + "/Buy/Text", "已拥有`已擁有`Owned");
    views::Icon(page, row + "/Button/Num/Reward/Image", "Red Potion3");
  }
}

// The four player-group buttons in a row under at.
std::vector<views::Piece> GroupButtons(const std::string& at, views::Box box) {
  // The prefix is put straight before "Buttons", so it is either empty or ends with a slash. The
  // resulting "Buttons/Button1" to "Buttons/Button4" are the paths BindGroupLinks looks up from
  // its view.
  std::vector<views::Piece> pieces = {{at + "Buttons", W::None, box}};
  for (int n = 1; n <= 4; ++n) {
    const std::string button = at + "Buttons/Button" + std::to_string(n);
    // The middles lie at -330, -110, 110 and 330, with 20 between buttons 200 wide; the row takes
    // 860 of the box's 900.
    pieces.push_back({button, W::Button, {-330 + 220.0f * static_cast<float>(n - 1), 0, 200, 110}});
    pieces.push_back({button + "/Text", W::Label});
  }
  return pieces;
}

// Needs the same prefix that GroupButtons got for the page, or the labels are looked up at the
// wrong path.
void GroupLabels(engine::GameObject* page, const std::string& at) {
  const char* names[] = {"一群`一群`Group 1", "二群`二群`Group 2", "三群`三群`Group 3", "四群`四群`Group 4"};
  for (int n = 1; n <= 4; ++n) views::SetLabel(page, at + "Buttons/Button" + std::to_string(n) + "/Text", names[n - 1]);
}

// The notice board: the two tabs, the notice tab's button, and the gift tab's
// bottle button over the group links.
const PageShape kPaper = {
    {0, 0, kPanelWidth, 1300},
    Join({Heading(1300),
          {{"Menu", W::None, {0, 450, 800, 110}},
           {"Menu/Toggle1", W::Toggle, {-200, 0, 360, 100}},
           {"Menu/Toggle1/Text", W::Label},
           {"Menu/Toggle2", W::Toggle, {200, 0, 360, 100}},
           {"Menu/Toggle2/Text", W::Label},
           {"View1", W::None, {0, -100, 900, 900}},
           {"View1/Text", W::Label, {0, 200, 860, 300}},
           {"View1/ButtonPlay", W::Button, {0, -250, 520, 150}},
           {"View1/ButtonPlay/Text", W::Label},
           {"View2", W::None, {0, -100, 900, 900}},
           {"View2/Text", W::Label, {0, 250, 860, 200}},
           {"View2/ButtonPlay", W::Button, {0, 20, 520, 150}},
           {"View2/ButtonPlay/Reward", W::None, views::kRewardGroup},
           {"View2/ButtonPlay/Reward/Image", W::Picture, views::kRewardIcon},
           {"View2/ButtonPlay/Reward/Text", W::Label, views::kRewardAmount}},
          GroupButtons("View2/", {0, -300, 900, 130})}),
    {{"View1/Text", Look::Paragraph}, {"View2/Text", Look::Paragraph}},
};

// Fills in the notice board's fixed texts. The amount on the gift button,
// "View2/ButtonPlay/Reward/Text", is not set here.
void PaperParts(engine::GameObject* page) {
  views::SetLabel(page, "Menu/Toggle1/Text", "公告`公告`Notice");
  views::SetLabel(page, "Menu/Toggle2/Text", "福利`福利`Gift");
  views::SetLabel(page, "View1/Text", "游戏的最新公告与活动，请点击下方按钮查看。`遊戲的最新公告與活動，請點擊下方按鈕查看。`The game's latest notices and events: tap the button below.");
  views::SetLabel(page, "View1/ButtonPlay/Text", "查看公告`查看公告`Read the notice");
  views::SetLabel(page, "View2/Text", "每天可领取一次魔法瓶，欢迎加入玩家交流群。`每天可領取一次魔法瓶，歡迎加入玩家交流群。`A gift of magic bottles once a day; join the player groups too.");
  GroupLabels(page, "View2/");
}

// The player-group panel: the fixed rule block, the invitation and the group links.
const PageShape kPositiveEnergy = {
    {0, 0, kPanelWidth, 1300},
    Join({Heading(1300), RuleBlock("FunctionText", {0, 380, 900, 300}),
          {{"Upgrade", W::None, {0, -60, 900, 520}},
           {"Upgrade/Title", W::None, {0, 0, 900, 520}},
           {"Upgrade/Title/Text", W::Label, {0, 210, 860, 70}},
           {"Upgrade/Title/Desc", W::Label, {0, -40, 860, 400}}},
          GroupButtons("", {0, -450, 900, 130})}),
    JoinLooks({RuleBlockLooks("FunctionText"), {{"Upgrade/Title/Desc", Look::Paragraph}}}),
};

}  // namespace

// Ties each page member to its view class, its layout and, where needed, the function that
// finishes the page. The layouts are constants of this file, so calling this is all that is needed
// to offer the pages.
void RegisterPlayerPages() {
  Register<GameMagicCoinView>(FunType::GameMagicCoin, kMagicCoin);
  // The background options hang directly on the page, so the page itself carries their toggle
  // group.
  Register<GameBGView>(FunType::GameBG, kBG, [](engine::GameObject* page) { GroupOptions(page, "BG_"); });
  // The sound options are children of "View", so the group goes there. The result of FindChild is
  // used unchecked: SoundOptions has to keep a piece of that name.
  const PageExtra soundGroup = [](engine::GameObject* page) { GroupOptions(page->FindChild("View"), "O"); };
  Register<GameMusicView>(FunType::GameMusic, kSound, soundGroup);
  Register<GameGoldMusicView>(FunType::GameGoldMusic, kSound, soundGroup);
  Register<GameCurrencyView>(FunType::GameCurrency, kCurrency, StoreLabels);
  Register<GamePaperView>(FunType::GamePaper, kPaper, PaperParts);
  // The prefix is empty because this page has its buttons directly under the root, while the
  // notice board has them inside "View2".
  Register<GamePositiveEnergyView>(FunType::GamePositiveEnergy, kPositiveEnergy,
                                   [](engine::GameObject* page) { GroupLabels(page, ""); });
}

}  // namespace smallgames
