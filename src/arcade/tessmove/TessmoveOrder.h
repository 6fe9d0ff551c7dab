#pragma once
// One order for every step of Tessmove's components, lowest first. The sound comes
// first, so its switches are set before any effect plays; the panels take their first
// frame before the controller, so a restart's run, which starts in the controller's
// first frame, finds the start view already shown and replaces it with the game view.
namespace Tessmove {

struct TessmoveOrder {
  // The carousel's registry is published before the carousel asks it for the characters.
  static constexpr int kCharacterManager = -60;
  static constexpr int kSoundManager = -50;
  static constexpr int kUIManager = -40;
  static constexpr int kGameManager = -30;
  static constexpr int kPlayerController = -20;
  static constexpr int kCameraController = -10;
};

}  // namespace Tessmove
