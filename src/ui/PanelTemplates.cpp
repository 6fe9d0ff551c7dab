// The templates of the mines panel, the buff shop with its book, the sign-in board
// and the top feature bar, laid out in the bands of the reference screen (TemplateShapes.h),
// each box's centre given from its parent's centre. The lower panels hang from the
// field's ground line down to the tab bar; the top bar stands under the base bar's
// news and currencies.

#include "ui/PanelTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/GameConfig.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "smallgames/features/GameDailyRewardsView.h"
#include "toolkit/Widgets.h"
#include "ui/AchievementsTemplates.h"
#include "ui/BuffItem.h"
#include "ui/BuffsView.h"
#include "ui/BuildingItem.h"
#include "ui/BuildingsView.h"
#include "ui/MatchOffTemplates.h"
#include "ui/PanelPieces.h"
#include "ui/RolesTemplates.h"
#include "ui/ShowBuffsView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/TopButtonBarView.h"
#include "ui/UpgradeItem.h"
#include "ui/ViewTemplates.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

// Alpha 0.9 leaves the field faintly visible through the top bar's buttons.
constexpr engine::Color kFeatureColour{0.2f, 0.2f, 0.3f, 0.9f};

// Builds one row of the mines list in three passes: the pieces as paths under the row, then
// colours and text styles, then the BuildingItem component with its fields bound to those same
// paths. A path renamed in the piece list must be renamed in the Tint, Style and At calls too.
GameObject* BuildBuildingItem(GameObject* parent) {
  // The empty path is the row itself. Boxes count from the parent's centre, so in the 1040-wide
  // row the icon (-450, 120 wide) spans -510 to -390 and the buy button (410, 200 wide) spans 310
  // to 510, which leaves 10 units free at either edge. The labels and the bar start at -370, 20
  // units right of the icon.
  std::vector<Piece> pieces = {{"", W::Picture},
                               {"ItemIcon", W::Button, {-450, 0, 120, 120}},
                               {"ItemIcon/Image", W::Picture, {0, 0, 100, 100}},
                               {"ItemIcon/Quality", W::Picture, {32, -40, 75, 40}},
                               {"ItemIcon/Quality/Text", W::Label, {0, 0, 75, 40}},
                               {"Name", W::Label, {-160, 45, 420, 50}},
                               {"TimeProduce", W::Label, {-160, -43, 420, 48}},
                               {"TimeProduceGain", W::Label, {175, 45, 250, 50}},
                               {"ButtonBuy", W::Button, {410, 0, 200, 120}},
                               {"ButtonBuy/Num", W::Label, {0, 30, 200, 45}},
                               {"ButtonBuy/Coin", W::Label, {0, -21, 200, 58}}};
  // The bar's pieces come from a temporary vector, so they can be moved out of it. At 30 high the
  // bar covers -15 to 15, between Name (20 to 70) and TimeProduce (-67 to -19).
  for (Piece& piece : BarPieces("Bar", {-170, 0, 400, 30})) pieces.push_back(std::move(piece));
  GameObject* row = BuildRow(parent, "BuildingItem", 150, pieces);
  // Needs the finished row, because it works on the slider and fill objects that the pieces above
  // have made.
  ConnectFill(row, "Bar");
  Tint(row, "Bar/Fill Area/Fill", kGainColour);
  Tint(row, "ItemIcon", kIconFrameColour);
  Tint(row, "ItemIcon/Quality", kBadgeColour);
  Style(row, "ItemIcon/Quality/Text", 26, TextAnchor::MiddleCenter);
  Style(row, "Name", 38);
  Style(row, "Bar/Text", 24, TextAnchor::MiddleCenter);
  Style(row, "TimeProduce", 32);
  Style(row, "TimeProduceGain", 30, TextAnchor::MiddleRight);
  Style(row, "ButtonBuy/Num", 32, TextAnchor::MiddleCenter);
  Style(row, "ButtonBuy/Coin", 34, TextAnchor::MiddleCenter);
  // Sets the text's own colour to match the fill of the bar. The lookup has no null check and
  // relies on the TimeProduceGain label in the piece list.
  row->FindChild("TimeProduceGain")->GetComponent<engine::ui::Text>()->color = kGainColour;
  auto* item = row->AddComponent<BuildingItem>();
  item->m_ButtonTr = At(row, "ButtonBuy");
  item->TextNum = At(row, "ButtonBuy/Num");
  item->TextBuyCoin = At(row, "ButtonBuy/Coin");
  // Mind the pairing: TextTimeProduce is the green label at the right, TimeProduceGain, while the
  // field TimeProduce below takes the label under the bar.
  item->TextTimeProduce = At(row, "TimeProduceGain");
  item->ItemIconButtonTr = At(row, "ItemIcon");
  item->ItemIconImage = At(row, "ItemIcon/Image");
  item->ItemIconQuality = At(row, "ItemIcon/Quality");
  item->ItemIconQualityText = At(row, "ItemIcon/Quality/Text");
  item->Name = At(row, "Name");
  item->TimeProduce = At(row, "TimeProduce");
  // The bar hangs from the row, not from ItemIcon, whatever the field's name suggests.
  item->ItemIconBar = At(row, "Bar");
  item->ItemIconBarText = At(row, "Bar/Text");
  return row;
}

// The panel with its title strip comes from BuildLowerPanel; this adds a button in the strip and
// the list of mines under it. The button is 76 high in the 90-unit strip, so 7 units stay free
// above and below it.
GameObject* BuildBuildingsView(GameObject* parent) {
  GameObject* panel = BuildLowerPanel(
      parent, "BuildingsView", {{"View/Button", W::Button, {430, kTitleBox.y, 200, 76}}, {"View/Button/Text", W::Label, {0, 0, 200, 76}}});
  Style(panel, "View/Button/Text", 40, TextAnchor::MiddleCenter);
  Tint(panel, "View/Button", kButtonColour);
  // The row builder is handed over as a function, and the list calls it for the rows it needs. The
  // list goes under View, so it is shown and hidden with the rest of the content.
  BuildList(panel->FindChild("View"), kPanelListBox, BuildBuildingItem);
  // Attached last, when the children it works with are all in place.
  panel->AddComponent<BuildingsView>();
  return panel;
}

// Builds one row of the buff shop, in the same three passes as the mines' row. Name and Desc share
// the left edge -370, and Desc ends at 290, short of the buy button's left edge at 310. Inside the
// 240-wide Label2, its Name (-120 to -30) and Desc (-30 to 120) fill the width exactly.
GameObject* BuildUpgradeItem(GameObject* parent) {
  GameObject* row = BuildRow(parent, "UpgradeItem", 170,
                             {{"", W::Picture},
                              {"Icon", W::Picture, {-450, 0, 120, 120}},
                              {"Name", W::Label, {-160, 54, 420, 48}},
                              {"Label2", W::Picture, {180, 54, 240, 48}},
                              {"Label2/Name", W::Label, {-75, 0, 90, 48}},
                              {"Label2/Desc", W::Label, {45, 0, 150, 48}},
                              {"Desc", W::Label, {-40, -25, 660, 104}},
                              {"ButtonBuy", W::Button, {410, 0, 200, 120}},
                              {"ButtonBuy/Coin", W::Label, {0, 0, 200, 120}}});
  Style(row, "Name", 36);
  Style(row, "Label2/Name", 26, TextAnchor::MiddleCenter);
  Style(row, "Label2/Desc", 22);
  // Anchored to the top, so a one-line description sits right under the name instead of in the
  // middle of its 104-unit box.
  Style(row, "Desc", 28, TextAnchor::UpperLeft);
  Style(row, "ButtonBuy/Coin", 34, TextAnchor::MiddleCenter);
  auto* item = row->AddComponent<UpgradeItem>();
  item->m_ButtonTr = At(row, "ButtonBuy");
  item->Name = At(row, "Name");
  item->ItemIcon = At(row, "Icon");
  // Label2 and Label2Image are bound to the same object: one field for the tag as a whole, the
  // other for its picture.
  item->Label2 = At(row, "Label2");
  item->Label2Text = At(row, "Label2/Name");
  item->Label2Text2 = At(row, "Label2/Desc");
  item->Label2Image = At(row, "Label2");
  item->Desc = At(row, "Desc");
  item->TextBuyCoin = At(row, "ButtonBuy/Coin");
  return row;
}

// The buff shop's strip holds a number in the middle and two buttons to its right: -120 to 120,
// 125 to 305 and 330 to 530, so a wider box for one of them would run into its neighbour.
GameObject* BuildBuffsView(GameObject* parent) {
  GameObject* panel = BuildLowerPanel(parent, "BuffsView",
                                      {{"View/Num", W::Label, {0, kTitleBox.y, 240, 76}},
                                       {"View/ButtonBuy", W::Button, {215, kTitleBox.y, 180, 76}},
                                       {"View/ButtonBuy/Text", W::Label, {0, 0, 180, 76}},
                                       {"View/Button", W::Button, {430, kTitleBox.y, 200, 76}},
                                       {"View/Button/Text", W::Label, {0, 0, 200, 76}}});
  Style(panel, "View/Num", 34, TextAnchor::MiddleCenter);
  Style(panel, "View/ButtonBuy/Text", 36, TextAnchor::MiddleCenter);
  Style(panel, "View/Button/Text", 36, TextAnchor::MiddleCenter);
  Tint(panel, "View/Button", kButtonColour);
  Tint(panel, "View/ButtonBuy", kButtonColour);
  // The book button shows the book's name; its binding keeps the label.
  SetLabel(panel, "View/Button/Text", "图鉴`圖鑑`Book");
  BuildList(panel->FindChild("View"), kPanelListBox, BuildUpgradeItem);
  panel->AddComponent<BuffsView>();
  return panel;
}

// Gives the BuildBookRow template a plain function that can be passed to BuildBook as its row
// builder.
GameObject* BuildBuffItem(GameObject* parent) { return BuildBookRow<BuffItem>(parent, "BuffItem"); }

// A feature button of the top bar: where it stands, its caption, and the parts of
// its live label.
struct TopButton {
  // A path with a slash puts the button in the group Lift or Right; one without a slash hangs from
  // the bar itself and goes to the lower row.
  std::string path;
  // Counted from the centre of the button's parent, so it means a different place in each group
  // and on the bar.
  float x;
  // The caption in Simplified Chinese, Traditional Chinese and English, separated by backquotes.
  const char* caption;
  // Paths and boxes relative to the button; the builder puts the button's path in front.
  std::vector<Piece> parts;
};

// Buttons stand 135 apart, which leaves 5 units between neighbours and lets four of them fill a
// group's 540 units.
constexpr float kButton = 130;
constexpr Box kButtonBox{0, 0, kButton, kButton};
// These boxes divide the button's height of -65 to 65: the caption takes 24 to 64, the number -20
// to 20, and the countdown (-61 to -21) or the bar (-57 to -23) the bottom. A countdown and a bar
// would overlap, so a button gets one or the other.
constexpr Box kCountdownBox{0, -41, kButton, 40};
constexpr Box kNumberBox{0, 0, kButton, 40};
constexpr Box kBarBox{0, -40, kButton - 16, 34};

// Adds the number label to a bar's pieces, for the button that shows both.
std::vector<Piece> WithNumber(std::vector<Piece> parts) {
  parts.push_back({"Num", W::Label, kNumberBox});
  return parts;
}

// The table drives two passes: the first turns it into pieces, the second styles the objects built
// from them. A new button needs just a table entry, as long as its parts are labels, a bar or
// pieces that need no dressing of their own.
GameObject* BuildTopButtonBarView(GameObject* parent) {
  // The two switch buttons count from the bar's centre, yet line up with the group above them:
  // 337.5 is Right's 270 plus ButtonChest's 67.5, and 472.5 is 270 plus ButtonCurrency's 202.5.
  // Moving the group Right means moving them as well.
  const TopButton buttons[] = {
      {"Lift/ButtonDoubleSpeed", -202.5f, "双倍速度`雙倍速度`Double speed", {{"Text", W::Label, kCountdownBox}}},
      {"Lift/ButtonCarnival", -67.5f, "狂欢`狂歡`Carnival", BarPieces("Bar", kBarBox)},
      {"Lift/ButtonOffline", 67.5f, "离线挂机`離線掛機`Go offline", {}},
      {"Lift/ButtonPaper", 202.5f, "公告`公告`Notices", {RedDotPiece("RedDot", kButtonBox)}},
      {"Right/ButtonAnger", -202.5f, "怪潮`怪潮`Tide", WithNumber(BarPieces("Bar", kBarBox))},
      {"Right/ButtonAutoBattle", -67.5f, "自动战斗`自動戰鬥`Auto battle", BarPieces("Bar", kBarBox)},
      {"Right/ButtonChest", 67.5f, "宝箱`寶箱`Chests", {{"Num", W::Label, kNumberBox}}},
      {"Right/ButtonCurrency", 202.5f, "魔法瓶`魔法瓶`Bottles", {{"Num", W::Label, kNumberBox}}},
      {"ButtonGoldSwitch", 337.5f, "黄金开关`黃金開關`Gold switch", {{"Text", W::Label, kCountdownBox}}},
      {"ButtonShiningVeil", 472.5f, "闪耀面纱`閃耀面紗`Shining veil", {{"Text", W::Label, kCountdownBox}}},
  };
  // The groups are bare holders without a widget. Centred at -270 and 270 and 540 wide, they meet
  // in the middle of the bar.
  std::vector<Piece> pieces = {{"", W::None, screen::kTopBar},
                               {"Lift", W::None, {-270, 65, 540, 140}},
                               {"Right", W::None, {270, 65, 540, 140}}};
  for (const TopButton& button : buttons) {
    // The two switch buttons stand outside the groups, on a row of their own.
    const float y = button.path.find('/') != std::string::npos ? 0 : -75;
    pieces.push_back({button.path, W::Button, {button.x, y, kButton, kButton}});
    pieces.push_back({button.path + "/Name", W::Label, {0, 44, kButton, 40}});
    // Prefixing also works for nested parts: "Bar/Fill Area/Fill" of Carnival becomes
    // "Lift/ButtonCarnival/Bar/Fill Area/Fill".
    for (const Piece& part : button.parts) pieces.push_back({button.path + "/" + part.path, part.widget, part.box});
  }
  GameObject* bar = BuildShape(parent, "TopButtonBarView", pieces);
  for (const TopButton& button : buttons) {
    SetLabel(bar, button.path + "/Name", button.caption);
    Tint(bar, button.path, kFeatureColour);
    Style(bar, button.path + "/Name", 22, TextAnchor::MiddleCenter);
    // Skips the sliders, pictures and holders among the parts, which have no text to style. A
    // bar's own label is styled like the others.
    for (const Piece& part : button.parts)
      if (part.widget == W::Label) Style(bar, button.path + "/" + part.path, 28, TextAnchor::MiddleCenter);
    if (bar->FindChild(button.path + "/Bar")) ConnectFill(bar, button.path + "/Bar");
  }
  // ButtonPaper is the one button whose parts include a red dot.
  DressRedDot(bar, "Lift/ButtonPaper/RedDot");
  bar->AddComponent<TopButtonBarView>();
  return bar;
}

// The sign-in board: a week's seven days in two rows (four over three) under the
// title strip, each with its day number on a coloured badge, the reward's icon and
// amount, and the claim button. The first board's third slot shows the week's hero.
std::vector<Piece> DailyRewardsBoard(const std::string& board) {
  // The slots hang from this Image inside the scroll view's content. Its box sits 45 units below
  // the board's centre, half the title strip's 90, which centres the slots in the space under the
  // strip.
  const std::string row = board + "/Scroll View/Viewport/Content/Image";
  std::vector<Piece> pieces = {{board, W::Picture},
                               {board + "/Title", W::Picture, kTitleBox},
                               {board + "/Title/Text", W::Label, {-330, 0, 380, 90}},
                               {row, W::None, {0, -45, kListWidth, 570}}};
  // Slots 240 wide stand 260 apart, so the upper row spans -510 to 510 of the 1040 available; the
  // lower row is centred on 0. At 270 high and centred at 140 and -140, the rows leave 10 units
  // between them.
  constexpr Box kSlots[GameDailyRewardsView::kDaysPerWeek] = {{-390, 140, 240, 270}, {-130, 140, 240, 270},
                                                              {130, 140, 240, 270},  {390, 140, 240, 270},
                                                              {-260, -140, 240, 270}, {0, -140, 240, 270},
                                                              {260, -140, 240, 270}};
  // Toggles are named from 1, the boxes indexed from 0. The amount label counts from the icon's
  // centre: 20 - 62 puts it at -42 in the slot, so it ends at -60, just above the button's top at
  // -63.
  for (int n = 1; n <= GameDailyRewardsView::kDaysPerWeek; ++n) {
    const std::string slot = row + "/Toggle" + std::to_string(n);
    pieces.insert(pieces.end(), {{slot, W::Picture, kSlots[n - 1]},
                                 {slot + "/Idx", W::Picture, {0, 105, 120, 44}},
                                 {slot + "/Idx/Text", W::Label, {0, 0, 120, 44}},
                                 {slot + "/Image", W::Picture, {0, 20, 110, 110}},
                                 {slot + "/Image/Text", W::Label, {0, -62, 200, 36}},
                                 {slot + "/Button", W::Button, {0, -95, 200, 64}},
                                 {slot + "/Button/Text", W::Label, {0, 0, 200, 64}}});
  }
  return pieces;
}

// Makes two boards of the same layout, View1 and View3, one over the other in a single lower
// panel. Just View1 gets the hero pictures.
GameObject* BuildDailyRewardsView(GameObject* parent) {
  std::vector<Piece> pieces = DailyRewardsBoard("View1");
  for (Piece& piece : DailyRewardsBoard("View3")) pieces.push_back(std::move(piece));
  const std::string hero = "View1/Scroll View/Viewport/Content/Image/Toggle3/Image";
  // Both pictures take the whole box of the third day's icon, so they cover each other and the
  // icon.
  pieces.push_back({hero + "/Image1", W::Picture, {0, 0, 110, 110}});
  pieces.push_back({hero + "/Image2", W::Picture, {0, 0, 110, 110}});
  GameObject* panel = BuildShape(parent, "DailyRewardsView", pieces);
  // With two boards that each have a title strip, the panel is not made by BuildLowerPanel and has
  // to take its place on the screen here.
  LowerPanelRect(panel);
  for (const char* board : {"View1", "View3"}) {
    // The boards' pieces carry no box. Stretched over the panel they share its centre, which
    // kTitleBox and the slots count from.
    Stretch(panel->FindChild(board));
    Tint(panel, board, kPanelColour);
    Tint(panel, std::string(board) + "/Title", kTitleColour);
    Style(panel, std::string(board) + "/Title/Text", 44);
    for (int n = 1; n <= GameDailyRewardsView::kDaysPerWeek; ++n) {
      const std::string slot = std::string(board) + "/Scroll View/Viewport/Content/Image/Toggle" + std::to_string(n);
      Tint(panel, slot, kRowColour);
      Style(panel, slot + "/Idx/Text", 30, TextAnchor::MiddleCenter);
      Style(panel, slot + "/Image/Text", 30, TextAnchor::MiddleCenter);
      Style(panel, slot + "/Button/Text", 30, TextAnchor::MiddleCenter);
    }
  }
  // The two heroes of the large slot: 103 in week 1, 104 in week 2.
  if (const GameConfig* hub = GameConfig::Instance) {
    // The icons are read once, while the panel is built. Without a config, or for a hero it does
    // not know, the picture stays without a sprite and the build goes on.
    const int heroes[] = {103, 104};
    for (int i = 0; i < 2; ++i)
      if (const RolesInfo* role = hub->m_RolesConfig->GetRoleInfosByID(heroes[i]))
        WidgetAt<engine::ui::Image>(panel, hero + "/Image" + std::to_string(i + 1))->sprite = role->Icon;
  }
  panel->AddComponent<GameDailyRewardsView>();
  return panel;
}

}  // namespace

// Takes the layer itself and is called directly, so the book is not among the templates registered
// below.
GameObject* BuildShowBuffsView(GameObject* layer) {
  GameObject* book = BuildBook(layer, "ShowBuffsView", BuildBuffItem);
  book->AddComponent<ShowBuffsView>();
  book->SetActive(false);
  return book;
}

// Ties each view type's template path to the function that builds it. The match-off, roles and
// achievements builders come from their own headers and are registered here with the rest.
void RegisterPanelTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::BuildingsView), BuildBuildingsView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::BuffsView), BuildBuffsView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::MatchOffView), BuildMatchOffView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::RolesView), BuildRolesView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::AchievementsView), BuildAchievementsView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::TopButtonBarView), BuildTopButtonBarView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::DailyRewardsView), BuildDailyRewardsView);
}

}  // namespace views
