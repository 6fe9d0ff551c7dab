/*
 * Describes five page layouts as data and registers them, together with the other page groups,
 * under their FunType. Each shape gives the page's own box, then its widgets by path with a box
 * relative to the parent, then the looks of some of those paths. Boxes read as centre x, centre y,
 * width and height, with y growing upwards. Children that repeat are left out of the lists and
 * added by a builder passed at registration. The paths tie a shape to its view and to its own look
 * list, so a rename has to be made in all of them.
 */
#include "smallgames/core/SmallGamePages.h"

#include <string>
#include <utility>
#include <vector>

#include "config/FunType.h"
#include "smallgames/core/GameOffLineView.h"
#include "smallgames/core/PageTemplate.h"
#include "smallgames/features/GameAngerView.h"
#include "smallgames/features/GameAutoBattleView.h"
#include "smallgames/features/GameChestMonsterView.h"
#include "smallgames/features/FeaturePages.h"
#include "smallgames/features/PlayerPages.h"
#include "smallgames/features/GameMedalView.h"
#include "smallgames/features/TopBarPages.h"
#include "smallgames/seasons/SeasonPages.h"

namespace smallgames {

namespace {

using views::Box;
using views::Look;
using views::LookAt;
using views::Piece;
using W = views::Widget;

// The feature pages: a panel of this width with its heading across the top and
// the close button in the upper right corner.
constexpr float kPanelWidth = 960;

// The one full-screen page here, and the only one without a ButtonX: it offers ButtonAD and
// ButtonCancel instead. GameObject1 to GameObject4 are rows 90 high at a pitch of 100, from y 470
// down to 170, which leaves 10 between them. The three reward items are 260 wide and 290 apart, so
// they span -420 to 420 inside the 860 of their list. The empty path in the look list stands for
// the page itself.
const PageShape kOffLine = {
    views::kFullScreen,
    {{"Name", W::Label, {0, 800, 1000, 140}},
     {"View", W::Picture, {0, -40, 960, 1400}},
     {"View/Title", W::Label, {0, 610, 860, 100}},
     {"View/GameObject1", W::None, {0, 470, 860, 90}},
     {"View/GameObject1/Text", W::Label},
     {"View/GameObject2", W::None, {0, 370, 860, 90}},
     {"View/GameObject2/Text", W::Label},
     {"View/GameObject3", W::None, {0, 270, 860, 90}},
     {"View/GameObject3/Text", W::Label},
     {"View/GameObject4", W::None, {0, 170, 860, 90}},
     {"View/GameObject4/Text", W::Label},
     {"View/GameObject5", W::None, {0, 10, 860, 160}},
     {"View/GameObject5/RewardList", W::None, {0, 0, 860, 160}},
     {"View/GameObject5/RewardList/Item1", W::None, {-290, 0, 260, 140}},
     {"View/GameObject5/RewardList/Item1/Text", W::Label},
     {"View/GameObject5/RewardList/Item2", W::None, {0, 0, 260, 140}},
     {"View/GameObject5/RewardList/Item2/Text", W::Label},
     {"View/GameObject5/RewardList/Item3", W::None, {290, 0, 260, 140}},
     {"View/GameObject5/RewardList/Item3/Text", W::Label},
     {"View/Num1", W::None, {0, -160, 860, 80}},
     {"View/Num1/Text", W::Label},
     {"View/Num2", W::None, {0, -250, 860, 80}},
     {"View/Num2/Text", W::Label},
     {"View/ButtonAD", W::Button, {0, -420, 700, 150}},
     {"View/ButtonAD/Text", W::Label},
     {"View/ButtonAD/Reward", W::None, {0, 0, 700, 150}},
     {"View/ButtonAD/Reward/Text", W::Label},
     {"View/ButtonCancel", W::Button, {0, -610, 700, 150}},
     {"View/ButtonCancel/Text", W::Label}},
    {{"", Look::Page},
     {"Name", Look::Title},
     {"View", Look::Frame},
     {"View/Title", Look::Title},
     {"View/GameObject1/Text", Look::Line},
     {"View/GameObject2/Text", Look::Line},
     {"View/GameObject3/Text", Look::Line},
     {"View/GameObject4/Text", Look::Line},
     {"View/Num1/Text", Look::Caption},
     {"View/Num2/Text", Look::Caption},
     {"View/ButtonCancel", Look::Action}},
};

// Both buttons sit under GameObject, so they move and hide together with it. At x -215 and 215
// with a width of 380 they cover -405 to -25 and 25 to 405, leaving a gap of 50. Each caption is a
// child of its button: 125 below the button's centre and 80 high, it starts 10 under the button's
// lower edge at -75.
const PageShape kAnger = {
    {0, 0, kPanelWidth, 1100},
    {{"Title", W::None, {0, 470, 640, 100}},
     {"Title/Text", W::Label},
     {"Desc", W::Label, {0, 300, 860, 160}},
     {"Text", W::Label, {0, 40, 860, 100}},
     {"ButtonX", W::Button, {400, 470, 120, 120}},
     {"Bar", W::Slider, {0, 160, 800, 70}},
     {"Bar/Text", W::Label},
     {"GameObject", W::None, {0, -300, 860, 400}},
     {"GameObject/ButtonOpen", W::Button, {-215, 40, 380, 150}},
     {"GameObject/ButtonOpen/Text", W::Label},
     {"GameObject/ButtonOpen/ButtonDesc1", W::Label, {0, -125, 400, 80}},
     {"GameObject/ButtonAD", W::Button, {215, 40, 380, 150}},
     {"GameObject/ButtonAD/Reward", W::None, views::kRewardGroup},
     {"GameObject/ButtonAD/Reward/Image", W::Picture, views::kRewardIcon},
     {"GameObject/ButtonAD/Reward/Text", W::Label, views::kRewardAmount},
     {"GameObject/ButtonAD/ButtonDesc2", W::Label, {0, -125, 400, 80}}},
    {{"GameObject/ButtonOpen/ButtonDesc1", Look::Caption}, {"GameObject/ButtonAD/ButtonDesc2", Look::Caption}},
};

// Unlike the anger page, the buttons and their captions are direct children of the page, so moving
// or hiding a button leaves its caption where it is. The captions stand above the buttons here: a
// caption centred at -90 ends at -140, and the button centred at -220 with a height of 150 starts
// at -145.
const PageShape kAutoBattle = {
    {0, 0, kPanelWidth, 1100},
    {{"Title", W::None, {0, 470, 640, 100}},
     {"Title/Text", W::Label},
     {"Desc", W::Label, {0, 330, 860, 100}},
     {"Desc2", W::Label, {0, 240, 860, 80}},
     {"ButtonX", W::Button, {400, 470, 120, 120}},
     {"Bar", W::Slider, {0, 120, 800, 70}},
     {"Bar/Text", W::Label},
     {"ButtonDesc1", W::Label, {-215, -90, 400, 100}},
     {"ButtonOpen", W::Button, {-215, -220, 380, 150}},
     {"ButtonOpen/Text", W::Label},
     {"ButtonDesc2", W::Label, {215, -90, 400, 100}},
     {"ButtonAD", W::Button, {215, -220, 380, 150}},
     {"ButtonAD/Reward", W::None, views::kRewardGroup},
     {"ButtonAD/Reward/Image", W::Picture, views::kRewardIcon},
     {"ButtonAD/Reward/Text", W::Label, views::kRewardAmount}},
    {{"Desc2", Look::Caption}, {"ButtonDesc1", Look::Caption}, {"ButtonDesc2", Look::Caption}},
};

// The medal board: the eight series in rows above the pane of the medal chosen.
constexpr float kMedalRow = 130, kMedalColumn = 240;

// GameObject is the empty board that MedalToggles fills, and Label is the pane below it. The board
// reaches from 720 down to -320 and the pane from -350 to -850, so a taller board would run into
// the pane after 30 units. The pane has a child that is also called Label, hence the path
// Label/Label/Text.
const PageShape kMedal = {
    {0, 0, 1020, 1760},
    {{"Title", W::None, {0, 800, 640, 100}},
     {"Title/Text", W::Label},
     {"ButtonX", W::Button, {430, 800, 120, 120}},
     {"GameObject", W::None, {0, 200, 980, 1040}},
     {"Label", W::Picture, {0, -600, 980, 500}},
     {"Label/Icon", W::Picture, {-370, 150, 160, 160}},
     {"Label/Name", W::Label, {90, 190, 700, 80}},
     {"Label/Label", W::None, {90, 110, 700, 60}},
     {"Label/Label/Text", W::Label},
     {"Label/Desc", W::Label, {-150, 10, 640, 80}},
     {"Label/Desc1", W::Label, {-150, -70, 640, 70}},
     {"Label/Desc2", W::Label, {-150, -150, 640, 70}},
     {"Label/Button", W::Button, {330, -110, 260, 140}},
     {"Label/Button/Reward", W::None, views::kRewardGroup},
     {"Label/Button/Reward/Text", W::Label, views::kRewardAmount},
     {"Label/Button/Reward/Image", W::Picture, views::kRewardIcon}},
    {{"Label", Look::Inset},
     {"Label/Name", Look::Title},
     {"Label/Desc", Look::Line},
     {"Label/Desc1", Look::Note},
     {"Label/Desc2", Look::Note}},
};

// The board's 31 toggles: panel p holds the medals of series p, 3 in the first
// and 4 in every other, one row per panel from the top.
void MedalToggles(engine::GameObject* page) {
  // The toggles are built in a loop because they differ only in place, and the paths follow the
  // numbers: the second medal of series 3 is GameObject/Panel3/Toggle2. The first panel gets 3 and
  // the other seven 4 each, which makes 3 + 28 = 31. A change in the number of medals has to be
  // made here too.
  for (int panel = 1; panel <= 8; ++panel) {
    engine::GameObject* at = views::MakePath(page, "GameObject/Panel" + std::to_string(panel));
    // Subtracting from 4.5 centres eight rows on the board: panel 1 lies at 130 * 3.5 = 455 and
    // panel 8 at -455. Rows are 120 high, so the outer edges at 515 and -515 just fit the board's
    // half height of 520. Columns work alike around 2.5, from -360 to 360; the first panel keeps
    // that spacing and leaves its fourth column empty.
    views::Place(at, {0, kMedalRow * (4.5f - static_cast<float>(panel)), 980, kMedalRow - 10});
    for (int place = 1; place <= (panel == 1 ? 3 : 4); ++place)
      views::BuildShape(at, "Toggle" + std::to_string(place),
                        {{"", W::Toggle, {kMedalColumn * (static_cast<float>(place) - 2.5f), 0, 230, 120}},
                         {"Label", W::Label, {0, 0, 220, 110}},
                         {"Image", W::Picture, {0, 0, 60, 60}}});
  }
}

// StateStart and StateNot share one box, so they would cover each other if both were active.
// FunctionText ends at 120 and Upgrade begins at 100, measured from the page's centre.
// Upgrade/View/List is left empty here and receives its rows from the builder given at
// registration.
const PageShape kChestMonster = {
    {0, 0, kPanelWidth, 1300},
    {{"Title", W::None, {0, 570, 640, 100}},
     {"Title/Text", W::Label},
     {"ButtonX", W::Button, {400, 570, 120, 120}},
     {"FunctionText", W::None, {0, 300, 900, 360}},
     {"FunctionText/Title", W::None, {0, 130, 900, 90}},
     {"FunctionText/Title/Text", W::Label, {-40, 0, 560, 90}},
     {"FunctionText/Title/Icon", W::Picture, {-400, 0, 80, 80}},
     {"FunctionText/Title/StateStart", W::None, {330, 0, 220, 80}},
     {"FunctionText/Title/StateStart/Text", W::Label},
     {"FunctionText/Title/StateNot", W::None, {330, 0, 220, 80}},
     {"FunctionText/Title/StateNot/Text", W::Label},
     {"FunctionText/Desc", W::Label, {0, -40, 880, 220}},
     {"Upgrade", W::None, {0, -250, 900, 700}},
     {"Upgrade/Title", W::None, {0, 250, 900, 180}},
     {"Upgrade/Title/Text", W::Label, {0, 50, 880, 70}},
     {"Upgrade/Title/Desc", W::Label, {0, -40, 880, 100}},
     {"Upgrade/View", W::None, {0, -100, 900, 480}},
     {"Upgrade/View/Text", W::Label, {0, -130, 880, 110}},
     {"Upgrade/View/Num", W::None, {0, -210, 880, 60}},
     {"Upgrade/View/Num/Text", W::Label},
     {"Upgrade/View/List", W::None, {0, 80, 880, 280}}},
    {{"FunctionText/Title/StateStart/Text", Look::Caption},
     {"FunctionText/Title/StateNot/Text", Look::Caption},
     {"FunctionText/Desc", Look::Paragraph},
     {"Upgrade/Title/Desc", Look::Caption},
     {"Upgrade/View/Num/Text", Look::Caption}},
};

}  // namespace

// A page needs its entry here or in one of the group functions called at the end. The optional
// last argument adds the children its shape leaves out.
void RegisterSmallGamePages() {
  Register<GameOffLineView>(FunType::GameOffLineView, kOffLine);
  Register<GameAngerView>(FunType::GameAnger, kAnger);
  Register<GameAutoBattleView>(FunType::GameAutoBattle, kAutoBattle);
  Register<GameMedalView>(FunType::GameMedal, kMedal, MedalToggles);
  // The builder looks the list up by path, so the shape must already be built when it runs, and
  // the path must match the one in kChestMonster.
  Register<GameChestMonsterView>(FunType::GameChestMonster, kChestMonster,
                                 [](engine::GameObject* page) { AddUpgradeRows(page->FindChild("Upgrade/View/List")); });
  RegisterFeaturePages();
  RegisterPlayerPages();
  RegisterTopBarPages();
  seasons::RegisterSeasonPages();
}

}  // namespace smallgames
