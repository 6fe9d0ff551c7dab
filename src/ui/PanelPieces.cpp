/*
 * Supplies the parts that panels and books are put together from: bars, scrolling lists, rows, and
 * the frames around them. Some functions return only pieces, which the caller passes to BuildShape
 * before wiring them up, while others build finished objects under a parent. BuildBook shows the
 * usual path: shape, tints, text styles, then a list that takes over the function building its
 * rows.
 */
#include "ui/PanelPieces.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/TemplateDressing.h"

namespace views {

namespace {

using engine::GameObject;
using W = Widget;

constexpr engine::Color kListColour{0, 0, 0, 0.2f};
constexpr engine::Color kBarColour{0.1f, 0.1f, 0.1f, 0.8f};
constexpr float kRowSpacing = 10;

}  // namespace

// Only describes the bar; ConnectFill has to run on the built tree before the fill is tied to the
// slider. The text comes last so that it is drawn over the fill.
std::vector<Piece> BarPieces(const std::string& path, Box box) {
  return {{path, W::Slider, box},
          {path + "/Background", W::Picture, {0, 0, box.width, box.height}},
          {path + "/Fill Area", W::None},
          {path + "/Fill Area/Fill", W::Picture},
          {path + "/Text", W::Label, {0, 0, box.width, box.height}}};
}

void ConnectFill(GameObject* root, const std::string& path) {
  FillSlider(root, path, "Fill Area/Fill");
  Tint(root, path + "/Background", kBarColour);
  // The background takes no taps of its own.
  WidgetAt<engine::ui::Image>(root, path + "/Background")->raycastTarget = false;
}

// The path must exist under root, since the object found is used without a test.
engine::Handle<GameObject> At(GameObject* root, std::string_view path) { return ObjectAt(root, path)->handle(); }

GameObject* BuildLowerPanel(GameObject* parent, const std::string& name, std::vector<Piece> pieces) {
  // The frame goes in front of the caller's pieces: "View" then exists before anything placed
  // under it, and the title is drawn below later siblings.
  pieces.insert(pieces.begin(), {{"View", W::Picture}, {"View/Title", W::Picture, kTitleBox},
                                 {"View/Title/Text", W::Label, {-330, 0, 380, 90}}});
  GameObject* panel = BuildShape(parent, name, pieces);
  LowerPanelRect(panel);
  Stretch(panel->FindChild("View"));
  Tint(panel, "View", kPanelColour);
  Tint(panel, "View/Title", kTitleColour);
  Style(panel, "View/Title/Text", 44);
  return panel;
}

GameObject* BuildList(GameObject* parent, Box box, engine::ObjectBuilder row) {
  GameObject* view = MakePath(parent, "Vertical Scroll View");
  Place(view, box);
  view->AddComponent<engine::ui::Image>()->color = kListColour;
  GameObject* viewport = MakePath(view, "Viewport");
  Stretch(viewport);
  // The mask clips to the shape of this image, so the image is needed even though showMaskGraphic
  // keeps it from being drawn.
  viewport->AddComponent<engine::ui::Image>();
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->SetViewport(viewport);
  // The content is made inside the viewport, since the mask clips only what lies below it in the
  // tree.
  scroll->SetContent(MakePath(viewport, "Content"));
  auto* list = view->AddComponent<engine::ui::RecyclingScrollList>();
  list->spacing = kRowSpacing;
  list->paddingTop = kRowSpacing;
  list->SetRowTemplate(std::move(row));
  return view;
}

// The pieces should include a picture at the empty path, the row itself, which the tint below
// colours. The size set here replaces that piece's own box.
GameObject* BuildRow(GameObject* parent, const std::string& name, float height, const std::vector<Piece>& pieces) {
  GameObject* row = BuildShape(parent, name, pieces);
  engine::ui::GetRectTransform(row)->SetSizeDelta({kListWidth, height});
  Tint(row, "", kRowColour);
  return row;
}

GameObject* BuildBookRowShape(GameObject* parent, const std::string& name) {
  // In a height of 140 the icon leaves 10 above and below. The name covers 14 to 62 and the
  // description -64 to 12, and both start at x -370, to the right of the icon's edge at -390.
  GameObject* row = BuildRow(parent, name, 140,
                             {{"", W::Picture},
                              {"Icon", W::Picture, {-450, 0, 120, 120}},
                              {"Name", W::Label, {65, 38, 870, 48}},
                              {"Desc", W::Label, {65, -26, 870, 76}}});
  Style(row, "Name", 36);
  Style(row, "Desc", 28, engine::ui::TextAnchor::UpperLeft);
  return row;
}

// A book stands under the full-screen layer's heading (the game's title, which it
// leaves whole), its close button in its upper right corner above the list.
GameObject* BuildBook(GameObject* layer, const std::string& name, engine::ObjectBuilder row) {
  // The close button covers 555 to 645 in the book, and the list below starts at -110 + 650 = 540,
  // so it stays 15 clear of the button.
  GameObject* book = BuildShape(layer, name,
                                {{"", W::Picture, {0, -60, screen::kWidth, 1440}},
                                 {"ButtonX", W::Button, {480, 600, 100, 90}},
                                 {"ButtonX/Text", W::Label, {0, 0, 100, 90}}});
  Tint(book, "", kPanelColour);
  Tint(book, "ButtonX", kButtonColour);
  Style(book, "ButtonX/Text", 48, engine::ui::TextAnchor::MiddleCenter);
  SetLabel(book, "ButtonX/Text", "X");
  BuildList(book, {0, -110, kListWidth, 1300}, std::move(row));
  return book;
}

}  // namespace views
