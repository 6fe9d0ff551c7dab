/*
 * Builds a start-up panel in three passes over one list of pieces: the widgets, the label texts in
 * the current language, then the looks.
 */
#include "core/startup/SceneWidgets.h"

#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace startup {

std::string SceneText(std::string_view forms) { return ToolsManager::GetTextLanguageOf(forms); }

engine::GameObject* BuildPanel(engine::GameObject* parent, const std::string& name,
                               const std::vector<ScenePiece>& pieces, const std::vector<views::LookAt>& looks) {
  std::vector<views::Piece> shape;
  for (const ScenePiece& piece : pieces) shape.push_back({piece.path, piece.widget, piece.box});
  engine::GameObject* panel = views::BuildShape(parent, name, shape);
  // Texts wait for BuildShape because each label is found by its path below the finished panel.
  for (const ScenePiece& piece : pieces)
    if (piece.text) toolkit::SetChildText(panel, piece.path, SceneText(piece.text));
  views::Dress(panel, looks);
  return panel;
}

}  // namespace startup
