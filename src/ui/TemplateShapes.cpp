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
    case Widget::Slider: {
      // A bar: the slider stretches its fill image "Fill Area/Fill" to its value.
      engine::GameObject* fill = MakePath(&object, "Fill Area/Fill");
      Stretch(fill->parent());
      fill->AddComponent<engine::ui::Image>()->raycastTarget = false;
      object.AddComponent<engine::ui::Slider>()->SetFillRect(fill);
      break;
    }
  }
}

}  // namespace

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
  for (const Piece& piece : pieces) AddWidget(*MakePath(root, piece.path), piece.widget);
  return root;
}

void Stretch(engine::GameObject* object) {
  if (auto* rect = engine::ui::GetRectTransform(object)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
}

void Place(engine::GameObject* object, engine::ui::Rect rect) {
  if (auto* rt = engine::ui::GetRectTransform(object)) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({rect.width, rect.height});
    rt->SetAnchoredPosition({rect.x, rect.y});
  }
}

void LayOut(engine::GameObject* root, const std::vector<Placement>& placements) {
  for (const Placement& placement : placements) {
    engine::GameObject* object = MakePath(root, placement.path);
    Place(object, placement.rect);
    if (auto* label = object->GetComponent<engine::ui::Text>()) {
      if (placement.fontSize > 0) label->fontSize = placement.fontSize;
      label->alignment = placement.alignment;
    }
  }
}

}  // namespace views
