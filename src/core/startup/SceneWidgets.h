#pragma once
// The panels the start-up scenes are built of, written as lists of their widgets
// by path (views::BuildShape) with where each stands on the reference screen.
// Scene texts are written in the three language forms ("简体`繁體`English") and
// shown in the current language.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"
#include "ui/WidgetLooks.h"

namespace startup {

std::string SceneText(std::string_view forms);

// One object of a panel: its path below the panel ("" for the panel itself), its
// widget, its place (views::Box; none keeps the place it is made with) and, for a
// label, its text.
struct ScenePiece {
  const char* path;
  views::Widget widget;
  views::Box box = {};
  const char* text = nullptr;
};

// The panel called name under parent, with its labels filled, dressed by the
// rule with the looks given (views::Dress).
engine::GameObject* BuildPanel(engine::GameObject* parent, const std::string& name,
                               const std::vector<ScenePiece>& pieces, const std::vector<views::LookAt>& looks = {});

}  // namespace startup
