/*
 * Builds UI object trees from flat lists of pieces and sets their rectangles. For each piece
 * BuildShape lets MakePath find or create the object, AddWidget attach its components and Place
 * position it. Pieces are handled in list order, and those with a common path prefix share the
 * objects along it.
 */
#include "ui/TemplateShapes.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "toolkit/Widgets.h"

namespace views {

namespace {

void AddWidget(engine::GameObject& object, Widget widget) {
  switch (widget) {
    case Widget::None:
      break;
    case Widget::Label:
      object.AddComponent<engine::ui::Text>();
      break;
    case Widget::Picture:
      object.AddComponent<engine::ui::Image>();
      break;
    case Widget::Button:
      // The button's own image is the sprite it shows.
      object.AddComponent<engine::ui::Image>();
      object.AddComponent<engine::ui::Button>();
      break;
    case Widget::Toggle:
      object.AddComponent<engine::ui::Image>();
      object.AddComponent<engine::ui::Toggle>();
      break;
    case Widget::Slider:
      object.AddComponent<engine::ui::Slider>();
      break;
  }
}

}  // namespace

// For "Title/Text" the first turn finds or makes "Title" under root, the second "Text" under
// "Title"; an empty path returns root itself. Objects made on the way carry no widget until a
// piece names them. root must not be null when the path has names.
engine::GameObject* MakePath(engine::GameObject* root, std::string_view path) {
  engine::GameObject* at = root;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    engine::GameObject* next = toolkit::DirectChild(*at, name);
    at = next ? next : engine::ui::CreateUIObject(std::string(name), at);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

engine::GameObject* BuildShape(engine::GameObject* parent, const std::string& name,
                               const std::vector<Piece>& pieces) {
  engine::GameObject* root = engine::ui::CreateUIObject(name, parent);
  for (const Piece& piece : pieces) {
    engine::GameObject* object = MakePath(root, piece.path);
    AddWidget(*object, piece.widget);
    // One positive side is enough to place the piece; an offset without a size is ignored.
    if (piece.box.width > 0 || piece.box.height > 0) Place(object, piece.box);
  }
  return root;
}

// With the anchors on the parent's corners the size delta counts as a difference from the parent's
// size, so zero means equal to it.
void Stretch(engine::GameObject* object) {
  if (auto* rect = engine::ui::GetRectTransform(object)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
}

// Both anchors meet at the parent's centre, so the size delta is the size itself. The pivot is not
// set here; the box is centred on its offset only while the pivot is the object's centre.
void Place(engine::GameObject* object, Box box) {
  if (auto* rect = engine::ui::GetRectTransform(object)) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({box.width, box.height});
    rect->SetAnchoredPosition({box.x, box.y});
  }
}

void LowerPanelRect(engine::GameObject* panel) {
  if (auto* rect = engine::ui::GetRectTransform(panel)) {
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    // With the pivot on the top edge, the anchored position below places that edge and the height
    // extends downwards. The height comes to 0 + (960 - 260 / 2) = 830, less
    // ToolsUI::kTabBarMargin.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, screen::kLowerPanelHeight});
    rect->SetAnchoredPosition({0, screen::kGroundLineY});
  }
}

std::vector<Piece> FunctionTextBlock(const std::string& at, Box box) {
  // The title is 80 high, so its upper edge lies 5 below the box's. In a box 400 high it spans 115
  // to 195, and the description, 290 high around -45, spans -190 to 100.
  const float top = box.height / 2 - 45;
  // The two state badges occupy the same place, so a view should show one at a time. The title's
  // label is 380 narrower than the box, which therefore has to be wider than that.
  return {{at, Widget::None, box},
          {at + "/Title", Widget::None, {0, top, box.width, 80}},
          {at + "/Title/Text", Widget::Label, {-40, 0, box.width - 380, 80}},
          {at + "/Title/Icon", Widget::Picture, {-box.width / 2 + 50, 0, 70, 70}},
          {at + "/Title/StateStart", Widget::None, {box.width / 2 - 130, 0, 220, 70}},
          {at + "/Title/StateStart/Text", Widget::Label},
          {at + "/Title/StateNot", Widget::None, {box.width / 2 - 130, 0, 220, 70}},
          {at + "/Title/StateNot/Text", Widget::Label},
          {at + "/Desc", Widget::Label, {0, -45, box.width - 20, box.height - 110}}};
}

}  // namespace views
