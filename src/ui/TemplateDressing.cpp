/*
 * Finishes UI trees that are already built. The helpers resolve a path under a root and change the
 * object or widget found there; they create no objects, so the tree has to stand first.
 * RedDotPiece belongs before that step: it describes a piece for the build, and DressRedDot
 * finishes it afterwards.
 */
#include "ui/TemplateDressing.h"

#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace views {

engine::GameObject* ObjectAt(engine::GameObject* root, std::string_view path) {
  return path.empty() ? root : toolkit::ChildAt(root, path);
}

void Tint(engine::GameObject* root, std::string_view path, engine::Color colour) {
  if (auto* image = WidgetAt<engine::ui::Image>(root, path)) image->color = colour;
}

void Icon(engine::GameObject* root, std::string_view path, std::string_view icon) {
  if (auto* image = WidgetAt<engine::ui::Image>(root, path)) image->sprite = toolkit::GetIcon(icon);
}

void Hide(engine::GameObject* root, std::string_view path) {
  if (engine::GameObject* object = ObjectAt(root, path)) object->SetActive(false);
}

void SetLabel(engine::GameObject* root, std::string_view path, std::string_view forms) {
  toolkit::SetText(ObjectAt(root, path), ToolsManager::GetTextLanguageOf(forms));
}

namespace {

void StyleText(engine::ui::Text& text, int size, engine::ui::TextAnchor alignment) {
  text.fontSize = size;
  text.alignment = alignment;
  text.raycastTarget = false;
}

}  // namespace

void Style(engine::GameObject* root, std::string_view path, int size, engine::ui::TextAnchor alignment) {
  if (auto* text = WidgetAt<engine::ui::Text>(root, path)) StyleText(*text, size, alignment);
}

// Walks the tree with an explicit stack, the root's own label included. root must not be null,
// since it is dereferenced untested.
void CentreLabels(engine::GameObject* root, int size) {
  std::vector<engine::GameObject*> stack{root};
  while (!stack.empty()) {
    engine::GameObject* object = stack.back();
    stack.pop_back();
    if (auto* text = object->GetComponent<engine::ui::Text>())
      StyleText(*text, size, engine::ui::TextAnchor::MiddleCenter);
    for (const auto& child : object->children()) stack.push_back(child.get());
  }
}

void FillSlider(engine::GameObject* root, const std::string& sliderPath, std::string_view fillPath) {
  engine::GameObject* slider = ObjectAt(root, sliderPath);
  auto* bar = slider ? slider->GetComponent<engine::ui::Slider>() : nullptr;
  if (!bar) return;
  engine::GameObject* at = slider;
  // Takes one name per turn: for "Area/Fill" it finds and stretches "Area" under the slider, then
  // "Fill" under "Area". An empty fillPath skips the loop, and the slider's own object becomes the
  // fill, unstretched.
  while (at && !fillPath.empty()) {
    const auto slash = fillPath.find('/');
    at = toolkit::DirectChild(*at, fillPath.substr(0, slash));
    if (at) Stretch(at);
    fillPath = slash == std::string_view::npos ? std::string_view{} : fillPath.substr(slash + 1);
  }
  // A missing name on the way ends here: the objects before it are already stretched, but the
  // slider gets no fill.
  if (!at) return;
  if (auto* image = at->GetComponent<engine::ui::Image>()) image->raycastTarget = false;
  bar->SetFillRect(at);
}

// For a button of 200 x 100 the dot's centre is at (84, 34). With its size of 30 it reaches 99 and
// 49, one unit inside the right and top edges.
Piece RedDotPiece(std::string path, Box button) {
  return {std::move(path), Widget::Picture, {button.width / 2 - 16, button.height / 2 - 16, 30, 30}};
}

void DressRedDot(engine::GameObject* root, std::string_view path) {
  Tint(root, path, kRedDot);
  if (auto* image = WidgetAt<engine::ui::Image>(root, path)) image->raycastTarget = false;
  Hide(root, path);
}

}  // namespace views
