#pragma once
// The magic-coin progress page (GameMagicCoin), opened from the base bar's magic
// coins: the gold earned towards the next whole magic coin, what the next
// ascension pays, the coins held and the mine-speed multiplier with what the
// ascension adds, the length of the current run, and the way to the ascension
// tree. Gold comes in every frame; the texts follow once per game second.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameMagicCoin;

class GameMagicCoinView : public SmallGamePage {
 public:
  void Awake() override;
  // The refresh, at most once per game second.
  void Update() override;
  // Opens the ascension tree over the screen.
  void CallBakcMagicBook();

  // The two numbers of the progress: the gold earned since the last whole magic
  // coin and the gold the next whole coin takes in all, for that lifetime gold.
  struct Progress {
    double earned;
    double needed;
  };
  static Progress ProgressOf(double lifetimeGold);

  MinGameMagicCoin* Model = nullptr;
  engine::Handle<engine::GameObject> m_MagicCoin;

 private:
  void Refresh();
};
