#pragma once
// The templates of the UI root's views, registered by resource path
// "UIPrefabs/" + the slot's name ("UIPrefabs/TipsView"). Each builds the view's
// object, named after its slot, with the children its code finds by name; a scene
// instantiates them under its UI root.

#include <string>

#include "ui/ViewType.h"

namespace views {

std::string ViewTemplatePath(ViewType slot);
// Registers the templates of the views the game has; part of the resource catalogue.
void RegisterViewTemplates();

}  // namespace views
