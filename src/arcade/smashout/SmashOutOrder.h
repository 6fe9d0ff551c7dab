#pragma once
// One order for every step of SmashOut's components (creation, first frame, every
// frame), lowest first. The sound comes first, so its mute flags are read before any
// effect plays, then its two toggles, which show them; the score and the interface
// come before the game, so the state is MENU before the first row is built, and the
// press that starts play from the menu is seen by the game in the same frame, which
// moves the disc toward that half of the screen.
struct SmashOutOrder {
  static constexpr int kAudioManager = -60;
  static constexpr int kAudioButton = -50;
  static constexpr int kScoreManager = -40;
  static constexpr int kUIManager = -30;
  static constexpr int kGameManager = -20;
  static constexpr int kPlayer = -10;
};
