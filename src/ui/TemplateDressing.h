#pragma once
// Dressing of the view templates once their object trees stand: tints and icons of
// the placeholder art, label sizes, slider fills and red dots, each found by its
// path under a root (an empty path stands for the root itself).

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/TextAnchor.h"
#include "ui/TemplateShapes.h"

namespace views {

inline constexpr engine::Color kRedDot{0.9f, 0.12f, 0.12f, 1};

engine::GameObject* ObjectAt(engine::GameObject* root, std::string_view path);

// The component T of the object at path; null when either is missing.
template <class T>
T* WidgetAt(engine::GameObject* root, std::string_view path) {
  engine::GameObject* object = ObjectAt(root, path);
  return object ? object->GetComponent<T>() : nullptr;
}

void Tint(engine::GameObject* root, std::string_view path, engine::Color colour);
// The image's sprite: the icon of that name.
void Icon(engine::GameObject* root, std::string_view path, std::string_view icon);
void Hide(engine::GameObject* root, std::string_view path);
// A fixed label of a template, given in its language forms ("简体`繁體`English"),
// in the current language.
void SetLabel(engine::GameObject* root, std::string_view path, std::string_view forms);
// The label's size and alignment; labels let taps through to what lies under them.
void Style(engine::GameObject* root, std::string_view path, int size,
           engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft);
// Every label of the tree centred in its box, at size.
void CentreLabels(engine::GameObject* root, int size);
// The slider at sliderPath fills the image at fillPath below it, stretching every
// object on the way over its parent; the fill lets taps through.
void FillSlider(engine::GameObject* root, const std::string& sliderPath, std::string_view fillPath);
// A red dot in the upper right corner of a button of the given size; DressRedDot
// tints it, lets taps through and hides it until its view shows it.
Piece RedDotPiece(std::string path, Box button);
void DressRedDot(engine::GameObject* root, std::string_view path);

}  // namespace views
