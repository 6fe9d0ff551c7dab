/*
 * Builds the ascension panel as a tree of named objects and leaves it hidden. BuildInheritsView
 * creates the fixed pieces, dresses them, lets BuildTree fill the scrolled content from the
 * computed layout, and then adds the InheritsView component. That component finds its widgets by
 * the same names and paths, so a rename here has to be made there too. The layout is read from
 * GameConfig once, while the panel is built.
 */
#include "ui/InheritsTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "ui/InheritTreeLayout.h"
#include "ui/InheritsView.h"
#include "ui/TemplateDressing.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

// The tree: slots a column step apart in their rows, rows a row step apart, and a
// margin of one step around them.
constexpr float kColumnStep = 150, kRowStep = 170, kSlot = 120, kRootSlot = 150;
// Also the least size of the scrolled content, so BuildTree reads it as well as ViewPieces.
constexpr Box kTreeView{0, 180, 1020, 1200};

// A node's face, copied into its slot as "Item": the state background "BG1" (the
// node's button), its icon, and "Click", where the selection's overlay goes.
GameObject* BuildNodeFace(GameObject* parent, const char* name, float side) {
  // An empty path stands for the face itself, and the other pieces are its children, centred on
  // it.
  GameObject* face = BuildShape(parent, name,
                                {{"", W::None, {0, 0, side, side}},
                                 {"BG1", W::Button, {0, 0, side, side}},
                                 {"Icon", W::Picture, {0, 0, side * 0.66f, side * 0.66f}},
                                 {"Click", W::None, {0, 0, side, side}}});
  Tint(face, "BG1", {1, 1, 1, 1});  // the state's own picture
  // The icon lies over the middle of BG1, 79.2 units wide on a side of 120, and would take the
  // taps meant for that button.
  WidgetAt<engine::ui::Image>(face, "Icon")->raycastTarget = false;
  // The original stays hidden. InheritsView::PlaceNodes switches on each copy it puts into a slot.
  face->SetActive(false);
  return face;
}

GameObject* BuildItem(GameObject* parent) { return BuildNodeFace(parent, "Item", kSlot); }
// The root's slot is 120 wide like the others, so this face of 150 reaches 15 past it on each
// side.
GameObject* BuildItemMain(GameObject* parent) { return BuildNodeFace(parent, "ItemMain", kRootSlot); }

// The selection's overlays: a frame that lets taps through to the node, or, on an
// affordable node, the buy button with its mark "Image".
GameObject* BuildFrameOverlay(GameObject* parent, const char* name, engine::Color colour) {
  // Overlays have the root's size on every node, so on an ordinary face of 120 the frame shows 15
  // beyond each edge.
  GameObject* overlay = BuildShape(parent, name, {{"", W::Picture, {0, 0, kRootSlot, kRootSlot}}});
  Tint(overlay, "", colour);
  WidgetAt<engine::ui::Image>(overlay, "")->raycastTarget = false;
  overlay->SetActive(false);
  return overlay;
}

GameObject* BuildBuyClick(GameObject* parent) { return BuildFrameOverlay(parent, "BuyClick", {1, 0.85f, 0.3f, 0.45f}); }
GameObject* BuildUnlockedNotBuyClick(GameObject* parent) {
  return BuildFrameOverlay(parent, "UnlockedNotBuyClick", {0.6f, 0.6f, 0.65f, 0.45f});
}
// Unlike the two frames this overlay is a button and keeps its raycasts, so it takes the tap in
// place of the node beneath. Its mark is centred at -75 + 24 = -51 and, being 44 high, spans -73
// to -29, just inside the lower edge at -75.
GameObject* BuildUnlockedClick(GameObject* parent) {
  GameObject* overlay = BuildShape(parent, "UnlockedClick",
                                   {{"", W::Button, {0, 0, kRootSlot, kRootSlot}},
                                    {"Image", W::Picture, {0, -kRootSlot / 2 + 24, 110, 44}},
                                    {"Image/Text", W::Label}});
  Tint(overlay, "", {0.3f, 0.9f, 0.4f, 0.45f});
  Dress(overlay->FindChild("Image"), {{"", Look::Action}});
  Style(overlay, "Image/Text", 26, TextAnchor::MiddleCenter);
  SetLabel(overlay, "Image/Text", "购买`購買`Buy");
  overlay->SetActive(false);
  return overlay;
}

// Boxes give a centre relative to the parent, then a size, and a parent is listed before its
// children. Down the view, the tree ends at 180 - 600 = -420, the caption begins at -425, the
// details at -500 and the start button at -715, so a change of one height means moving the pieces
// below it.
std::vector<Piece> ViewPieces() {
  return {{"View", W::Picture, {0, -30, 1060, 1800}},
          {"View/ButtonX", W::Button, {470, 840, 100, 90}},
          {"View/ButtonX/Text", W::Label},
          {"View/ScrollViewConversation", W::Picture, kTreeView},
          {"View/ScrollViewConversation/Viewport", W::None},
          {"View/ScrollViewConversation/Viewport/Content", W::None},
          {"View/Desc", W::None, {0, -460, 1000, 70}},
          {"View/Desc/Text", W::Label},
          {"View/Infomation", W::Picture, {0, -600, 1000, 200}},
          {"View/Infomation/Image", W::Picture, {400, 55, 150, 60}},
          {"View/Infomation/Name", W::None, {-150, 55, 640, 70}},
          {"View/Infomation/Name/Image", W::Picture, {-285, 0, 64, 64}},
          {"View/Infomation/Name/Text", W::Label, {40, 0, 560, 70}},
          {"View/Infomation/Coin", W::None, {250, 55, 200, 70}},
          {"View/Infomation/Coin/Reward", W::None, {0, 0, 200, 70}},
          {"View/Infomation/Coin/Reward/Image", W::Picture, {-70, 0, 56, 56}},
          {"View/Infomation/Coin/Reward/Text", W::Label, {30, 0, 140, 70}},
          {"View/Infomation/Desc", W::Label, {0, -45, 960, 100}},
          {"View/ButtonStart", W::Button, {0, -790, 480, 150}},
          {"View/ButtonStart/Text", W::Label, {0, 20, 480, 70}},
          {"View/ButtonStart/Num", W::Label, {0, -42, 480, 44}},
          {"View/ButtonStart/MagicLevel", W::Label, {0, 105, 760, 50}},
          {"View/ButtonStart/MagicCoin", W::None, {380, 0, 240, 90}},
          {"View/ButtonStart/MagicCoin/Reward", W::None, {0, 0, 240, 90}},
          {"View/ButtonStart/MagicCoin/Reward/Image", W::Picture, {-80, 0, 64, 64}},
          {"View/ButtonStart/MagicCoin/Reward/Text", W::Label, {35, 0, 160, 90}}};
}

// The scroll view's content holds the tree: the node slots named by their ids in
// "Obj", and the hidden faces and overlays the panel copies.
void BuildTree(GameObject* panel) {
  GameObject* content = panel->FindChild("View/ScrollViewConversation/Viewport/Content");
  // Without a config the layout has no slots and no rows, and the content falls back to the view's
  // own size.
  const TreeLayout layout = GameConfig::Instance
                                ? LayOutInheritTree(*GameConfig::Instance->m_InheritsConfig, kColumnStep, kRowStep)
                                : TreeLayout{};
  // Outer centres in a row of n nodes lie n - 1 steps apart, so n + 1 steps leave one step beyond
  // each of them. Eight nodes give 9 * 150 = 1350, while five give 900 and the view's 1020 is used
  // instead.
  const float width = std::max(kTreeView.width, static_cast<float>(layout.widestRow + 1) * kColumnStep);
  const float height = std::max(kTreeView.height, static_cast<float>(layout.rows + 1) * kRowStep);
  // The tree's top row stands at the view's top edge, its root in the middle.
  Place(content, {0, kTreeView.height / 2 - height / 2, width, height});
  GameObject* tree = MakePath(content, "Image");
  Stretch(tree);
  tree->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.25f};
  GameObject* slots = MakePath(tree, "Obj");
  Stretch(slots);
  // The first row stands one step below the content's top edge. For a height of 1700 that is 850 -
  // 170 = 680, and a node at depth 2, whose y is -340, lands at 340.
  const float top = height / 2 - kRowStep;
  for (const TreeSlot& slot : layout.slots) {
    // The id as a name is what InheritsView::Slot searches for.
    GameObject* at = BuildShape(slots, std::to_string(slot.id), {{"", W::Picture, {slot.x, top + slot.y, kSlot, kSlot}}});
    // A plain grey square that PlaceNodes switches off once the node's face is in the slot.
    Tint(at, "", {0.3f, 0.3f, 0.35f, 1});
  }
  // The originals sit beside "Obj", not inside it, so they never mix with the slots that are
  // looked up by id.
  for (engine::ObjectBuilder shape :
       {BuildItem, BuildItemMain, BuildBuyClick, BuildUnlockedNotBuyClick, BuildUnlockedClick})
    engine::Instantiate(shape, tree);

  auto* scroll = panel->FindChild("View/ScrollViewConversation")->AddComponent<engine::ui::ScrollRect>();
  GameObject* viewport = panel->FindChild("View/ScrollViewConversation/Viewport");
  Stretch(viewport);
  viewport->AddComponent<engine::ui::Image>()->raycastTarget = false;
  // The mask clips to the image on the same object, so that image has to exist though it is
  // neither drawn nor hit by taps.
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
}

}  // namespace

GameObject* BuildInheritsView(GameObject* layer) {
  GameObject* panel = BuildShape(layer, "InheritsView", ViewPieces());
  Stretch(panel);
  // These paths start at "View", while those of the Style, Icon and SetLabel calls below start at
  // the panel.
  Dress(panel->FindChild("View"), {{"", Look::Frame},
                                   {"Infomation", Look::Inset},
                                   {"ScrollViewConversation", Look::Inset},
                                   {"Infomation/Name/Text", Look::Title},
                                   {"Infomation/Desc", Look::Paragraph},
                                   {"Desc/Text", Look::Caption},
                                   {"ButtonStart/MagicLevel", Look::Caption}});
  Style(panel, "View/Infomation/Name/Text", 44);
  Style(panel, "View/Infomation/Desc", 32, TextAnchor::UpperLeft);
  Style(panel, "View/Infomation/Coin/Reward/Text", 36);
  Style(panel, "View/ButtonStart/Num", 30, TextAnchor::MiddleCenter);
  Style(panel, "View/ButtonStart/MagicCoin/Reward/Text", 36);
  Icon(panel, "View/Infomation/Coin/Reward/Image", "StarGold");
  Icon(panel, "View/ButtonStart/MagicCoin/Reward/Image", "StarGold");
  SetLabel(panel, "View/ButtonX/Text", "X");
  BuildTree(panel);
  // Added after the children, because its Start looks them up by path.
  panel->AddComponent<InheritsView>();
  panel->SetActive(false);
  return panel;
}

}  // namespace views
