/*
 * Builds the challenge panel as a tree of named widgets: path lists give the boxes, then looks,
 * labels, icons and grids are laid over them. BuildMatchOffView joins the level page and the
 * battle page under one "View" and adds one template each for a hero entry, a card and an
 * attacker. MatchOffView finds these objects by path and copies the templates, so a path or name
 * changed here must change there too.
 */
#include "ui/MatchOffTemplates.h"

#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "ui/MatchOffView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using W = Widget;

// The panel hangs from the ground line to the tab bar; boxes below are centred on it.
constexpr float kHalf = screen::kLowerPanelHeight / 2;
constexpr float kHeroFace = 100, kCard = 104, kAttacker = 86;
constexpr engine::Color kLockGrey{0.15f, 0.15f, 0.18f, 0.85f};
constexpr engine::Color kBadge{0.1f, 0.1f, 0.12f, 0.9f};

// A hero's face of size side: the quality frame, the picture, the level badge,
// five stars and the lock over it; a card adds its face-down back "Card" over all.
std::vector<Piece> HeroFace(float side, bool card) {
  // Five stars of a sixth of the side fit in the row with room at both ends: for side 100 a star
  // is about 16.7 wide and the row of five about 83.
  const float star = side / 6;
  std::vector<Piece> pieces = {{"", W::Picture, {0, 0, side, side}},
                               {"Icon", W::Picture, {0, 0, side - 16, side - 16}},
                               {"Level", W::Picture, {-side / 4, -side / 2 + 14, side / 2, 26}},
                               {"Level/Text", W::Label},
                               {"Starts", W::None, {0, side / 2 - star / 2 - 4, side, star}}};
  // Star 3 sits in the middle, so the offsets run from -2 to +2 stars; for side 100 that is about
  // -33.3 to 33.3.
  for (int j = 1; j <= 5; ++j)
    pieces.push_back({"Starts/Image" + std::to_string(j), W::Picture, {(static_cast<float>(j) - 3) * star, 0, star, star}});
  pieces.push_back({"LockGrey", W::Picture, {0, 0, side, side}});
  // The lock picture and Text1 take nearly the same place, because MatchOffView::BuildHeroList
  // shows one and hides the other: the picture for a hero beyond the open positions, Text1 with
  // the name for one not yet owned.
  pieces.push_back({"LockGrey/Image", W::Picture, {0, 12, side / 2, side / 2}});
  pieces.push_back({"LockGrey/Text1", W::Label, {0, 18, side, side / 3}});
  pieces.push_back({"LockGrey/Text2", W::Label, {0, -side / 4, side, side / 2}});
  // The back is a button and not just a picture: it is what the player taps, and hiding it both
  // shows the hero and takes the tap target away.
  if (card) pieces.push_back({"Card", W::Button, {0, 0, side, side}});
  return pieces;
}

// Shared by the hero list and the card grid, which differ in size, in the object's name and in
// having a back. The paths used below are relative to the face, so the same dressing serves both.
GameObject* BuildFace(GameObject* parent, const char* name, float side, bool card) {
  GameObject* face = BuildShape(parent, name, HeroFace(side, card));
  Dress(face, {{"", Look::Inset}, {"Level/Text", Look::Caption}, {"LockGrey/Text1", Look::Caption},
               {"LockGrey/Text2", Look::Caption}});
  CentreLabels(face, 20);
  Tint(face, "Level", kBadge);
  Tint(face, "LockGrey", kLockGrey);
  Icon(face, "LockGrey/Image", "Lock");
  if (card) Tint(face, "Card", {1, 1, 1, 1});  // the back's own picture
  return face;
}

// The names "Item" and "Image" are the ones MatchOffView::Awake looks up under "Roles" and "List"
// to get its templates.
GameObject* BuildHeroEntry(GameObject* list) { return BuildFace(list, "Item", kHeroFace, false); }
GameObject* BuildCard(GameObject* grid) { return BuildFace(grid, "Image", kCard, true); }

// An attacker of the row: the hero's icon, which pulses while the hero is doubled,
// and the doubled hero's tag with its factor.
GameObject* BuildAttacker(GameObject* row) {
  GameObject* attacker = BuildShape(row, "RoleItem",
                                    {{"", W::None, {0, 0, kAttacker, kAttacker}},
                                     {"Image", W::Picture, {0, 0, kAttacker, kAttacker}},
                                     {"tag", W::Picture, {28, 28, 56, 34}},
                                     {"tag/Text", W::Label}});
  Dress(attacker, {{"tag", Look::Alert}});
  CentreLabels(attacker, 24);
  // The animator sits on the picture, not on the entry, so the pulse leaves the tag alone;
  // MatchOffView switches it on for the doubled hero and off for the rest.
  attacker->FindChild("Image")->AddComponent<engine::Animator>();
  return attacker;
}

// The count means rows or columns depending on the constraint: 1 with FixedRowCount gives a single
// row, 2 with FixedColumnCount gives two columns.
void Grid(GameObject* list, engine::Vector2 cell, engine::Vector2 spacing, engine::ui::GridConstraint constraint,
          int count) {
  auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = spacing;
  grid->constraint = constraint;
  grid->constraintCount = count;
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
}

// An item of a reward row: its icon left of its amount.
void AddItem(std::vector<Piece>& pieces, const std::string& path, float x) {
  // Measured from the item's centre, the icon covers -80 to -20 and the label -20 to 80, so they
  // touch without overlapping and fill the 160 width.
  pieces.push_back({path, W::None, {x, 0, 160, 70}});
  pieces.push_back({path + "/Image", W::Picture, {-50, 0, 60, 60}});
  pieces.push_back({path + "/Text", W::Label, {30, 0, 100, 60}});
}

std::vector<Piece> LevelPage() {
  const std::string obj = "View/Scroll View2/Viewport/Content/Obj";
  // Vertical places are counted from the panel's edges through kHalf, so they follow a change of
  // the panel height: the title's centre lies 45 below the top, half its height of 90, which puts
  // it flush with the edge. The boxes in the middle use fixed offsets.
  std::vector<Piece> pieces = {{"View/Scroll View2", W::None, {0, 0, screen::kWidth, screen::kLowerPanelHeight}},
                               {"View/Scroll View2/Viewport", W::None},
                               {"View/Scroll View2/Viewport/Content", W::None},
                               {obj, W::None},
                               {obj + "/Title", W::Picture, {0, kHalf - 45, screen::kWidth, 90}},
                               {obj + "/Title/Text", W::Label, {-110, 0, 820, 90}},
                               {obj + "/Title/ButtonReward", W::Button, {430, 0, 190, 72}},
                               {obj + "/Title/ButtonReward/Text", W::Label},
                               {obj + "/Roles", W::None, {0, kHalf - 160, 1060, 120}},
                               {obj + "/Desc2", W::Button, {0, 15, 1040, 120}},
                               {obj + "/Desc2/Text", W::Label, {-370, 0, 260, 100}},
                               {obj + "/Desc2/RewardList", W::None, {60, 0, 560, 80}},
                               {obj + "/Desc2/tag", W::Picture, {420, 0, 150, 70}},
                               {obj + "/Desc2/tag/Text", W::Label},
                               {obj + "/Desc", W::Picture, {0, -125, 1040, 140}},
                               {obj + "/Desc/Text", W::Label, {0, 45, 1000, 40}},
                               {obj + "/Desc/RewardList", W::None, {0, -20, 1000, 80}},
                               {obj + "/ButtonStart", W::Button, {0, -kHalf + 70, 420, 110}},
                               {obj + "/ButtonStart/Text", W::Label}};
  // The centres are -180, 0 and 180; items 160 wide leave gaps of 20 and end at 260 on either
  // side, inside the list's 280.
  for (int item = 1; item <= 3; ++item)
    AddItem(pieces, obj + "/Desc2/RewardList/Item" + std::to_string(item), -180.0f + 180.0f * static_cast<float>(item - 1));
  // Six items run from -415 to 415 in steps of 166, which leaves gaps of 6; the outer edges at 495
  // just fit the list's half width of 500.
  for (int item = 1; item <= 6; ++item)
    AddItem(pieces, obj + "/Desc/RewardList/Item" + std::to_string(item), -415.0f + 166.0f * static_cast<float>(item - 1));
  return pieces;
}

std::vector<Piece> BattlePage() {
  // The card list has room for the largest grid MatchOffView sets up: 20 cards in five columns
  // make 5 * 104 + 4 * 8 = 552 by 4 * 104 + 3 * 8 = 440, inside 600 by 470.
  return {{"View/Match", W::None, {0, 0, screen::kWidth, screen::kLowerPanelHeight}},
          {"View/Match/Text", W::Label, {0, kHalf - 40, 300, 60}},
          {"View/Match/Text2", W::Label, {-360, kHalf - 40, 340, 50}},
          {"View/Match/Text3", W::Label, {360, kHalf - 40, 340, 50}},
          {"View/Match/List", W::None, {0, -12, 600, 470}},
          {"View/RoleList", W::None, {0, -kHalf + 45, 1060, kAttacker}}};
}

void SetLabels(GameObject* panel) {
  const std::string obj = "View/Scroll View2/Viewport/Content/Obj";
  // Each label holds its simplified Chinese, traditional Chinese and English wording, parted by
  // backquotes.
  SetLabel(panel, obj + "/Title/ButtonReward/Text", "加成`加成`Boosts");
  SetLabel(panel, obj + "/Desc2/Text", "挑战产出`挑戰產出`Output");
  SetLabel(panel, obj + "/Desc/Text", "关卡奖励`關卡獎勵`Level reward");
  SetLabel(panel, obj + "/ButtonStart/Text", "开始挑战`開始挑戰`Start");
  // The order of the icons must match the outputs array in MatchOffView::ShowOutput, which fills
  // the amounts by the same item numbers.
  const char* output[] = {"Blue Potion2", "Green Potion2", "Ham"};
  for (int item = 1; item <= 3; ++item)
    Icon(panel, obj + "/Desc2/RewardList/Item" + std::to_string(item) + "/Image", output[item - 1]);
  // These six follow the order of the amounts array in MatchOffView::ShowLevelReward; reordering
  // one alone would put amounts beside the wrong icons.
  const char* reward[] = {"Blue Potion2", "Green Potion2", "Ham", "card1", "card2", "Red Potion3"};
  for (int item = 1; item <= 6; ++item)
    Icon(panel, obj + "/Desc/RewardList/Item" + std::to_string(item) + "/Image", reward[item - 1]);
}

}  // namespace

GameObject* BuildMatchOffView(GameObject* parent) {
  std::vector<Piece> pieces = {{"View", W::Picture}};
  for (const Piece& piece : LevelPage()) pieces.push_back(piece);
  for (const Piece& piece : BattlePage()) pieces.push_back(piece);
  GameObject* panel = BuildShape(parent, "MatchOffView", pieces);
  LowerPanelRect(panel);
  Stretch(panel->FindChild("View"));
  for (const char* path : {"View/Scroll View2/Viewport", "View/Scroll View2/Viewport/Content",
                           "View/Scroll View2/Viewport/Content/Obj"})
    Stretch(panel->FindChild(path));
  const std::string obj = "View/Scroll View2/Viewport/Content/Obj";
  Dress(panel, {{obj + "/Title", Look::Inset},
                {obj + "/Desc2", Look::Inset},
                {obj + "/Desc", Look::Inset},
                {obj + "/Desc2/tag", Look::Alert},
                {"View/Match/Text2", Look::Caption},
                {"View/Match/Text3", Look::Caption}});
  CentreLabels(panel->FindChild(obj + "/Desc2/RewardList"), 30);
  CentreLabels(panel->FindChild(obj + "/Desc/RewardList"), 30);
  // The panel divider behind the lower panels is the panel's backdrop.
  Tint(panel, "View", {1, 1, 1, 0});
  SetLabels(panel);
  GameObject* viewport = panel->FindChild("View/Scroll View2/Viewport");
  // The mask clips by the shape of a graphic on the same object, so the viewport needs an image;
  // it is kept from being drawn and from catching taps.
  viewport->AddComponent<engine::ui::Image>()->raycastTarget = false;
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;

  GameObject* roles = panel->FindChild(obj + "/Roles");
  // Ten hero entries fit the row's width of 1060: 10 * 100 + 9 * 6 = 1054.
  Grid(roles, {kHeroFace, kHeroFace + 10}, {6, 0}, engine::ui::GridConstraint::FixedRowCount, 1);
  engine::Instantiate(BuildHeroEntry, roles);
  GameObject* cards = panel->FindChild("View/Match/List");
  // Two columns are only the starting value; MatchOffView::RandomRefreshen sets the count that
  // suits the number of cards dealt.
  Grid(cards, {kCard, kCard}, {8, 8}, engine::ui::GridConstraint::FixedColumnCount, 2);
  engine::Instantiate(BuildCard, cards);
  GameObject* attackers = panel->FindChild("View/RoleList");
  Grid(attackers, {kAttacker, kAttacker}, {10, 0}, engine::ui::GridConstraint::FixedRowCount, 1);
  engine::Instantiate(BuildAttacker, attackers);
  // The component is added last, when the children and templates its Awake looks up are in place.
  panel->AddComponent<MatchOffView>();
  return panel;
}

}  // namespace views
