/*
 * Builds the hidden widget tree the equipment reveal runs on. A flat list of paths, widgets and
 * boxes becomes objects, which are then dressed, styled and given their feedback players and the
 * EquipmentView component. The child names are a contract: EquipmentView and FillEquipmentPiece
 * find their targets by the same paths, so a rename has to be made on both sides. At run time the
 * view starts the card's player, and that player's last step calls back into the view.
 */
#include "ui/EquipmentViewTemplates.h"

#include <string>
#include <vector>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentView.h"
#include "ui/TemplateDressing.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

// The card turns half-way through its reveal; the buttons come once it lies face up.
constexpr double kTurnSeconds = 0.15, kFaceUpSeconds = 0.25, kBoxRevealSeconds = 0.2;

// A piece's box at path: its frame with badge and icon, and its name, value and set bonus.
void AddPiece(std::vector<Piece>& pieces, const std::string& path) {
  // Both boxes get the same inner names, which lets FillEquipmentPiece fill either one. Positions
  // are offsets from the parent's centre: the frame at x -300, 180 wide, ends at -210, and "Desc"
  // at 110, 540 wide, starts at -160, leaving a gap of 50.
  const std::vector<Piece> parts = {{"Item", W::Picture, {-300, -10, 180, 180}},
                                    {"Item/Image", W::Picture, {62, -62, 52, 52}},
                                    {"Item/Item", W::Picture, {0, 0, 136, 136}},
                                    {"Desc", W::None, {110, -10, 540, 230}},
                                    {"Desc/Name", W::Label, {0, 75, 540, 60}},
                                    {"Desc/Att1", W::Label, {0, 0, 540, 56}},
                                    {"Desc/Att2", W::Label, {0, -72, 540, 56}}};
  for (const Piece& part : parts) pieces.push_back({path + "/" + part.path, part.widget, part.box});
}

// Each parent is listed before its children; keep that order when adding entries. The card is
// placed by kCardY, the same constant Show uses to put it back.
std::vector<Piece> ViewPieces() {
  std::vector<Piece> pieces = {{"View", W::Picture, {0, 0, 1000, 1300}},
                               {"View/ItemInfo", W::Picture, {0, 380, 880, 340}},
                               {"View/ItemInfo/Title", W::None, {0, 135, 600, 60}},
                               {"View/ItemInfo/Title/Text", W::Label},
                               {"View/CardsUI_Card1", W::None, {0, EquipmentView::kCardY, 880, 420}},
                               {"View/CardsUI_Card1/CardBack", W::Picture, {0, 0, 880, 420}},
                               {"View/CardsUI_Card1/CardFront", W::None, {0, 0, 880, 420}},
                               {"View/CardsUI_Card1/CardFront/ItemInfo", W::Picture, {0, 0, 880, 420}},
                               {"View/CardsUI_Card1/CardFront/ItemInfo/Text", W::Label, {0, 170, 600, 60}},
                               {"View/Button", W::None, {0, -540, 900, 150}},
                               {"View/Button/ButtonConfirm", W::Button, {-220, 0, 380, 140}},
                               {"View/Button/ButtonConfirm/Text", W::Label},
                               {"View/Button/ButtonCancel", W::Button, {220, 0, 380, 140}},
                               {"View/Button/ButtonCancel/Text", W::Label}};
  // These come after the list above because it holds the boxes they fill.
  AddPiece(pieces, "View/ItemInfo");
  AddPiece(pieces, "View/CardsUI_Card1/CardFront/ItemInfo");
  // The comparison arrows beside the new piece's value and set bonus.
  for (const char* attribute : {"Att1", "Att2"})
    pieces.push_back({std::string("View/CardsUI_Card1/CardFront/ItemInfo/Desc/") + attribute + "/Image", W::Picture,
                      {300, 0, 52, 52}});
  return pieces;
}

// The card's reveal: turned face up half-way, then the view's second stage.
void AddCardReveal(GameObject* panel) {
  // The card must already be built. The player's name has to stay "RevealFeedback", as the view
  // searches for it by that name. The steps add up: the faces swap at 0.15 s and the second stage
  // starts 0.25 s later, at 0.4 s.
  GameObject* card = panel->FindChild("View/CardsUI_Card1");
  engine::ui::CreateUIObject("RevealFeedback", card)
      ->AddComponent<engine::FeedbackPlayer>()
      ->Wait(kTurnSeconds)
      .Invoke([card = card->handle()] {
        // The turn is a swap of the two faces' active states; nothing is rotated here.
        toolkit::SetChildActive(card.get(), "CardBack", false);
        toolkit::SetChildActive(card.get(), "CardFront", true);
      })
      .Wait(kFaceUpSeconds)
      .Invoke([view = panel->handle()] {
        // The component is looked up when the step runs, because EquipmentView is added to the
        // panel only after this player is set up. A panel destroyed in the meantime is skipped.
        if (auto* reveal = view ? view->GetComponent<EquipmentView>() : nullptr) reveal->CallShowEquipment();
      });
  // The worn piece's player only waits for 0.2 s; it moves nothing and calls nothing back.
  engine::ui::CreateUIObject("RevealFeedback", panel->FindChild("View/ItemInfo"))
      ->AddComponent<engine::FeedbackPlayer>()
      ->Wait(kBoxRevealSeconds);
}

}  // namespace

// The order matters: the shape comes first, since dressing, styling and the reveal all look up its
// children by path.
GameObject* BuildEquipmentView(GameObject* layer) {
  GameObject* panel = BuildShape(layer, "EquipmentView", ViewPieces());
  Stretch(panel);
  const std::string front = "CardsUI_Card1/CardFront/ItemInfo";
  // Paths here start below "View", with "" for "View" itself, while Style and Tint below start at
  // the panel and so need the "View/" prefix. Of the two buttons only ButtonCancel, the one that
  // equips, gets Look::Action.
  Dress(panel->FindChild("View"), {{"", Look::Frame},
                                   {"ItemInfo", Look::Inset},
                                   {front, Look::Inset},
                                   {"Button/ButtonCancel", Look::Action},
                                   {"ItemInfo/Desc/Name", Look::Title},
                                   {front + "/Desc/Name", Look::Title},
                                   {"ItemInfo/Desc/Att1", Look::Line},
                                   {"ItemInfo/Desc/Att2", Look::Line},
                                   {front + "/Desc/Att1", Look::Line},
                                   {front + "/Desc/Att2", Look::Line}});
  for (const std::string& box : {std::string("View/ItemInfo"), "View/" + front}) {
    Style(panel, box + "/Desc/Name", 44);
    Style(panel, box + "/Desc/Att1", 34);
    Style(panel, box + "/Desc/Att2", 30);
  }
  Tint(panel, "View/CardsUI_Card1/CardBack", {1, 1, 1, 1});  // the back's own picture
  AddCardReveal(panel);
  // Added last, when every child that Show looks up exists.
  panel->AddComponent<EquipmentView>();
  panel->SetActive(false);
  return panel;
}

}  // namespace views
