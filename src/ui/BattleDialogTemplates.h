#pragma once
// The templates of the tips layer's battle, reward and letter dialogs (the
// challenge's victory and defeat, the letter, the devil's-eye reward, the
// golden-key chests and the equipment tooltip), on the portrait reference screen.

#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"
#include "ui/TipsType.h"
#include "ui/WidgetLooks.h"

namespace views {

struct DialogTemplate {
  std::vector<Piece> pieces;
  std::vector<LookAt> looks;
  // Labels, item templates and components the dialog adds once its tree stands and is dressed.
  void (*finish)(engine::GameObject* dialog) = nullptr;
};

// The template of one of the six dialogs; none for another type.
DialogTemplate BattleDialogTemplate(TipsType type);

}  // namespace views
