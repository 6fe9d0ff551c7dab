#pragma once
// The templates of the UI root's views, registered by resource path
// "UIPrefabs/" + the slot's name ("UIPrefabs/TipsView"). Each builds the view's
// object, named after its slot, with the children its code finds by name; a scene
// instantiates them under its UI root.

#include <string>
#include <string_view>

#include "ui/ViewType.h"

namespace views {

std::string ViewTemplatePath(ViewType slot);
// The views of the main screen that fill no slot of the UI root, under the same folder.
inline constexpr std::string_view kButtonBarLeftView = "ButtonBarLeftView";
inline constexpr std::string_view kCutApartView = "CutApartView";
inline constexpr std::string_view kMapView = "MapView";
std::string ViewTemplatePath(std::string_view name);
// Registers the templates of the views the game has; part of the resource catalogue.
void RegisterViewTemplates();
// The bars, the monster strip, the floating overlay and the panel divider (HudTemplates.cpp).
void RegisterHudTemplates();

}  // namespace views
