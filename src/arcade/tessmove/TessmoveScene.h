#pragma once
// The scene "Games_Tessmove": the sound player, the controller with its board's
// templates, the figure, the touch plane under the board, the camera looking down on
// it, and the panels.

namespace Tessmove {

inline constexpr const char* kTessmoveScene = "Games_Tessmove";
// The user layer of the touch plane, which the figure's rays alone look for.
inline constexpr const char* kTouchPlaneLayerName = "TouchPlane";
inline constexpr int kTouchPlaneLayer = 10;

void BuildTessmoveScene();

}  // namespace Tessmove
