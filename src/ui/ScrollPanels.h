#pragma once
// Scroll views of the templates, and the lower panels whose rows scroll under their
// title strip (the settings, the ad rewards): "View" over the panel, its title
// "View/Title/Text", and the rows' content "View/Scroll View/Viewport/Content",
// clipped to the viewport and dragged up and down in it.

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"

namespace views {

// The panel called name under parent, its content contentHeight tall with its top
// edge at the viewport's.
engine::GameObject* BuildScrollPanel(engine::GameObject* parent, const std::string& name, float contentHeight);

// Makes view a scroll view: its child "Viewport" stretched over it clips the
// viewport's child "Content", which a drag moves vertically (and horizontally when
// asked).
void MakeScrollView(engine::GameObject* view, bool horizontal = false);

// The box of a content row of that height whose top edge stands top below the
// content's top, centred across it.
Box ContentRow(float contentHeight, float top, float height, float width = 1040);

}  // namespace views
