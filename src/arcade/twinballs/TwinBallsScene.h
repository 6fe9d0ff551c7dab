#pragma once
// The scene "Games_TwinBalls": the registry of ten designs, the controllers, the course
// (its first obstacle and the templates of the rest), the clean-up collider, the main
// camera, the panels and the design carousel.

namespace Gyrolet {

inline constexpr const char* kTwinBallsScene = "Games_TwinBalls";

void BuildTwinBallsScene();

}  // namespace Gyrolet
