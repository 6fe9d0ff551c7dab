#pragma once
// The pages of the three choosers (GameBG, GameMusic, GameGoldMusic): the rule
// blocks and four option toggles, the current choice switched on. Switching an
// option on plays its click sound and calls the chooser's setter; the toggle of
// the current choice may run it again, which the setters take as no change.

#include <string>

#include "smallgames/core/SmallGamePage.h"

class GameBG;
class GameMusic;
class GameGoldMusic;

class GameBGView : public FollowingPage {
 public:
  GameBGView() : FollowingPage({}) {}
  void Awake() override;
  void Show() override;
  GameBG* Model = nullptr;
};

class GameMusicView : public FollowingPage {
 public:
  GameMusicView() : FollowingPage({}) {}
  void Awake() override;
  void Show() override;
  GameMusic* Model = nullptr;
};

class GameGoldMusicView : public FollowingPage {
 public:
  GameGoldMusicView() : FollowingPage({}) {}
  void Awake() override;
  void Show() override;
  GameGoldMusic* Model = nullptr;
};
