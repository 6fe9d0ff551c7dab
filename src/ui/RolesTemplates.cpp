/*
 * Builds the heroes panel in code. PanelPieces lists the objects by path, widget kind and box,
 * BuildLowerPanel turns the list into the panel, ConnectScrolling makes the page scroll behind a
 * mask, DressPage sets fonts, colours and what starts hidden, and RolesView is attached at the
 * end. Boxes are measured from the parent's centre with y upwards, and a later piece lies over its
 * earlier siblings. RolesView finds the objects by the same paths, so a renamed piece has to be
 * renamed there too.
 */
#include "ui/RolesTemplates.h"

#include <string>
#include <vector>

#include "config/EquipmentType.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "toolkit/MyButton.h"
#include "ui/PanelPieces.h"
#include "ui/RolesView.h"
#include "ui/TemplateDressing.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr float kHalf = screen::kLowerPanelHeight / 2;
// The hero row under the title strip, and the hero page from there to the bottom edge.
constexpr Box kHeroRow{0, kHalf - kTitleHeight - 55, 1060, 100};
// The hero row reaches 55 + 50 = 105 below the title strip, so starting the page at 110 leaves a
// gap of 5.
constexpr float kPageTop = kHalf - kTitleHeight - 110;
// Centre and height of the span from the page top down to -kHalf: with kHalf 500 and a top of 300,
// the centre is -100 and the height 800.
constexpr Box kPageView{0, (kPageTop - kHalf) / 2, screen::kWidth, kPageTop + kHalf};
// The page's own height: it scrolls within the view.
constexpr float kPageHeight = 1120;
constexpr float kBlockHeight = 170;
constexpr engine::Color kLockGrey{0.12f, 0.12f, 0.15f, 0.85f};

// Both paths start at the panel; RolesView looks the same objects up from View, without that first
// part.
const std::string kPage = "View/Scroll View2/Viewport/Content/Obj";
const std::string kHeroes = "View/Scroll View/Viewport/Content";

void AddTitleAndLevel(std::vector<Piece>& pieces) {
  pieces.push_back({"View/LV", W::None, {290, kTitleBox.y, 460, 90}});
  pieces.push_back({"View/LV/Image", W::Picture, {-170, 0, 110, 66}});
  pieces.push_back({"View/LV/Image/Text", W::Label});
  for (Piece& piece : BarPieces("View/LV/Bar", {60, 0, 320, 36})) pieces.push_back(std::move(piece));
}

void AddHeroRow(std::vector<Piece>& pieces) {
  pieces.push_back({"View/Scroll View", W::None, kHeroRow});
  pieces.push_back({"View/Scroll View/Viewport", W::None, {0, 0, kHeroRow.width, kHeroRow.height}});
  pieces.push_back({kHeroes, W::None, {0, 0, kHeroRow.width, kHeroRow.height}});
  for (int n = 1; n <= RolesView::kHeroToggles; ++n) {
    const std::string toggle = kHeroes + "/Toggle" + std::to_string(n);
    // The toggles stand 106 apart and are 96 wide, which leaves 10 between them: -477, -371 and so
    // on; a tenth would end the row evenly at 477.
    pieces.push_back({toggle, W::Toggle, {-477 + 106.0f * static_cast<float>(n - 1), 0, 96, 96}});
    pieces.push_back({toggle + "/Image", W::Picture, {0, 0, 82, 82}});
    pieces.push_back({toggle + "/LockGrey", W::Picture, {0, 0, 96, 96}});
  }
}

// The card with its level badge and five stars, and beside it the name, the
// dress-up button, how the hero is obtained and the totals.
void AddHeroCard(std::vector<Piece>& pieces, float top) {
  // Heights of the page's direct children are counted down from top, the page's upper edge; the
  // card at top - 110 with a height of 200 begins 10 below it.
  const std::string card = kPage + "/Role";
  pieces.push_back({card, W::Picture, {-390, top - 110, 200, 200}});
  pieces.push_back({card + "/Icon", W::Picture, {0, 0, 176, 176}});
  pieces.push_back({card + "/Level", W::Picture, {-52, -84, 92, 30}});
  pieces.push_back({card + "/Level/Text", W::Label});
  pieces.push_back({card + "/Starts", W::None, {0, 82, 200, 34}});
  // Star 3 sits in the middle and the others 36 apart, from -72 to 72.
  for (int j = 1; j <= 5; ++j)
    pieces.push_back({card + "/Starts/Image" + std::to_string(j), W::Picture, {(static_cast<float>(j) - 3) * 36, 0, 32, 32}});
  pieces.push_back({kPage + "/Name", W::Label, {-390, top - 245, 260, 50}});
  pieces.push_back({kPage + "/ButtonConfirm", W::Button, {-390, top - 310, 230, 70}});
  pieces.push_back({kPage + "/ButtonConfirm/Text", W::Label});
  pieces.push_back({kPage + "/RoleDesc", W::None, {150, top - 65, 740, 110}});
  pieces.push_back({kPage + "/RoleDesc/Ulock", W::None, {0, 0, 740, 110}});
  pieces.push_back({kPage + "/RoleDesc/Ulock/Desc", W::Label, {0, 0, 740, 110}});
  pieces.push_back({kPage + "/AttList", W::Picture, {150, top - 240, 740, 210}});
  const char* lines[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
  // Two columns filled row by row: Text1 and Text2 at height 70, Text3 and Text4 at 0, Text5 alone
  // on the left at -70.
  for (int i = 0; i < 5; ++i)
    pieces.push_back({kPage + "/AttList/" + lines[i], W::Label,
                      {i % 2 == 0 ? -180.0f : 190.0f, 70 - 70.0f * static_cast<float>(i / 2), 350, 56}});
}

// An upgrade block at y: its hold-to-repeat button with its price on the right,
// and the lock that covers the block, made last so it lies on top.
void AddUpgradeButton(std::vector<Piece>& pieces, const std::string& block) {
  pieces.push_back({block + "/Button", W::Button, {395, 0, 230, 110}});
  pieces.push_back({block + "/Button/Reward", W::None, {0, 0, 220, 100}});
  pieces.push_back({block + "/Button/Reward/Image", W::Picture, {-70, 0, 60, 60}});
  pieces.push_back({block + "/Button/Reward/Text", W::Label, {30, 0, 140, 80}});
}

void AddUpgradeBlocks(std::vector<Piece>& pieces, float top) {
  const std::string blocks = kPage + "/RoleDesc2";
  // Holds three blocks of 170 with 20 between them, at 190, 0 and -190; they cover 550 of the 570,
  // so 10 stays free above and below.
  pieces.push_back({blocks, W::None, {0, top - 650, 1040, 3 * kBlockHeight + 60}});
  const std::string level = blocks + "/Att1", quality = blocks + "/Att2", books = blocks + "/Att3";
  pieces.push_back({level, W::Picture, {0, kBlockHeight + 20, 1040, kBlockHeight}});
  pieces.push_back({level + "/Name", W::Label, {-380, 40, 260, 50}});
  pieces.push_back({level + "/Text", W::Label, {-380, -25, 260, 50}});
  pieces.push_back({level + "/Text2", W::Label, {-10, 0, 440, 140}});
  AddUpgradeButton(pieces, level);
  pieces.push_back({quality, W::Picture, {0, 0, 1040, kBlockHeight}});
  pieces.push_back({quality + "/Text", W::Label, {-320, 0, 380, 150}});
  for (Piece& piece : BarPieces(quality + "/BarThinYellow", {60, 0, 340, 36})) pieces.push_back(std::move(piece));
  AddUpgradeButton(pieces, quality);
  pieces.push_back({books, W::Picture, {0, -kBlockHeight - 20, 1040, kBlockHeight}});
  // Four items 190 apart from -405; the last ends at 165 + 90 = 255, short of the button, whose
  // left edge is at 395 - 115 = 280.
  for (int book = 1; book <= 4; ++book) {
    const std::string item = books + "/List/RoleItem" + std::to_string(book);
    pieces.push_back({item, W::None, {-405 + 190.0f * static_cast<float>(book - 1), 0, 180, 150}});
    pieces.push_back({item + "/Name", W::Label, {0, 30, 180, 60}});
    pieces.push_back({item + "/Desc", W::Label, {0, -35, 180, 50}});
  }
  AddUpgradeButton(pieces, books);
  for (const std::string& block : {level, quality, books})
    pieces.push_back({block + "/LockGrey", W::Picture, {0, 0, 1040, kBlockHeight}});
}

// The six equipment slots in a row: the quality frame "Image" with the level
// corner and the piece's icon, both hidden until a piece is worn.
void AddEquipmentSlots(std::vector<Piece>& pieces, float top) {
  pieces.push_back({kPage + "/Equipments", W::None, {0, top - 1000, 1040, 150}});
  float x = -430;
  // Each slot is named after its enumerator, which is how RolesView finds it, so the order here
  // only sets the places from left to right, -430 to 430 in steps of 172.
  for (EquipmentType slot : {EquipmentType::Weapons, EquipmentType::Shield, EquipmentType::Helmet,
                             EquipmentType::Armor, EquipmentType::Belt, EquipmentType::Boots}) {
    const std::string at = kPage + "/Equipments/" + std::string(engine::EnumToName(slot));
    pieces.push_back({at, W::Toggle, {x, 0, 150, 150}});
    pieces.push_back({at + "/Image", W::Picture, {0, 0, 134, 134}});
    pieces.push_back({at + "/Image/Image", W::Picture, {0, 0, 104, 104}});
    pieces.push_back({at + "/Image/Corners", W::Picture, {44, -44, 44, 44}});
    x += 172;
  }
}

std::vector<Piece> PanelPieces() {
  std::vector<Piece> pieces;
  AddTitleAndLevel(pieces);
  AddHeroRow(pieces);
  pieces.push_back({"View/Scroll View2", W::None, kPageView});
  pieces.push_back({"View/Scroll View2/Viewport", W::None});
  // The page hangs from the view's top edge.
  pieces.push_back({"View/Scroll View2/Viewport/Content", W::None,
                    {0, kPageView.height / 2 - kPageHeight / 2, screen::kWidth, kPageHeight}});
  pieces.push_back({kPage, W::None});
  // The page's upper edge seen from its centre, 560. The equipment row goes lowest, to 560 - 1000
  // - 75 = -515, inside the lower edge at -560; more rows need a larger kPageHeight.
  const float top = kPageHeight / 2;
  AddHeroCard(pieces, top);
  AddUpgradeBlocks(pieces, top);
  AddEquipmentSlots(pieces, top);
  return pieces;
}

// Every path used here must be in PanelPieces, as the children found are used without a null test.
void ConnectScrolling(GameObject* panel) {
  GameObject* view = panel->FindChild("View/Scroll View2");
  GameObject* viewport = panel->FindChild("View/Scroll View2/Viewport");
  Stretch(viewport);
  Stretch(panel->FindChild(kPage));
  // The mask needs a graphic for its shape; this one takes no touches and, with showMaskGraphic
  // off, is not drawn.
  viewport->AddComponent<engine::ui::Image>()->raycastTarget = false;
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->SetViewport(viewport);
  scroll->SetContent(panel->FindChild("View/Scroll View2/Viewport/Content"));
  panel->FindChild(kHeroes)->AddComponent<engine::ui::ToggleGroup>();
}

void DressPage(GameObject* panel) {
  const std::string blocks = kPage + "/RoleDesc2";
  // Runs first because it repaints the View; the styles and tints below then override it where
  // they differ.
  Dress(panel->FindChild("View"), {{"LV/Image", Look::Inset}, {"LV/Image/Text", Look::Title}});
  CentreLabels(panel->FindChild(kPage + "/Role"), 24);
  CentreLabels(panel->FindChild(blocks), 30);
  Style(panel, kPage + "/Name", 38, TextAnchor::MiddleCenter);
  Style(panel, kPage + "/RoleDesc/Ulock/Desc", 28, TextAnchor::UpperLeft);
  Style(panel, "View/LV/Bar/Text", 24, TextAnchor::MiddleCenter);
  Style(panel, "View/LV/Image/Text", 32, TextAnchor::MiddleCenter);
  for (int i = 1; i <= 5; ++i) Style(panel, kPage + "/AttList/Text" + std::to_string(i), 30);
  // The locks start hidden and ShowRoleDesc2 shows them for a locked hero; the MyButton added to
  // each block is what BindUpgrade looks for.
  for (const char* block : {"/Att1", "/Att2", "/Att3"}) {
    Tint(panel, blocks + block, kRowColour);
    Tint(panel, blocks + block + "/LockGrey", kLockGrey);
    Hide(panel, blocks + block + "/LockGrey");
    // The hold-to-repeat upgrade.
    panel->FindChild(blocks + block + "/Button")->AddComponent<MyButton>();
  }
  ConnectFill(panel, "View/LV/Bar");
  ConnectFill(panel, blocks + "/Att2/BarThinYellow");
  Tint(panel, kPage + "/AttList", kRowColour);
  Tint(panel, kPage + "/Role/Level", kBadgeColour);
  for (int n = 1; n <= RolesView::kHeroToggles; ++n) {
    const std::string toggle = kHeroes + "/Toggle" + std::to_string(n);
    Tint(panel, toggle + "/LockGrey", kLockGrey);
    Hide(panel, toggle + "/LockGrey");
  }
  // The empty look of a slot: the corner is hidden as an object, but the icon only has its Image
  // component switched off, so ShowEquipments has to enable that component again.
  for (const auto& slot : panel->FindChild(kPage + "/Equipments")->children()) {
    Hide(slot.get(), "Image/Corners");
    WidgetAt<engine::ui::Image>(slot.get(), "Image/Image")->SetEnabled(false);
  }
  // The lower panels' own colours, which the dressing painted over.
  Tint(panel, "View", kPanelColour);
  Tint(panel, "View/Title", kTitleColour);
  Style(panel, "View/Title/Text", 44);
}

}  // namespace

GameObject* BuildRolesView(GameObject* parent) {
  GameObject* panel = BuildLowerPanel(parent, "RolesView", PanelPieces());
  ConnectScrolling(panel);
  DressPage(panel);
  // Added last, so that the children its Awake looks up already exist.
  panel->AddComponent<RolesView>();
  return panel;
}

}  // namespace views
