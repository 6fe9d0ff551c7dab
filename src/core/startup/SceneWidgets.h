#pragma once
// The panels the start and login scenes are built of, written as lists of their
// widgets by path (views::BuildShape). Scene texts are written in the three
// language forms ("简体`繁體`English") and shown in the current language.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"

namespace startup {

std::string SceneText(std::string_view forms);

// One object of a panel: its path below the panel ("" for the panel itself), its
// widget and, for a label, its text.
struct ScenePiece {
  const char* path;
  views::Widget widget;
  const char* text = nullptr;
};

// The panel called name under parent, with its labels filled.
engine::GameObject* BuildPanel(engine::GameObject* parent, const std::string& name,
                               const std::vector<ScenePiece>& pieces);

}  // namespace startup
