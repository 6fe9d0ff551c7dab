#pragma once
// The shining-veil page (GameShiningVeil): the rule with the factor, the magic
// that raises it, and the 2-bottle and, with node 7331, 4-bottle buttons; drawn
// when enabled and on every bought buff and gold change, with the remaining time
// of a running veil once per game second.

#include "smallgames/core/SmallGamePage.h"

class GameShiningVeil;

class GameShiningVeilView : public FollowingPage {
 public:
  GameShiningVeilView() : FollowingPage({TSEvent::BuffsStateBuy, TSEvent::GoldenCoinChange}) {}

  void Awake() override;
  void Update() override;
  void Show() override;

  void ButtonPlay();
  void ButtonPlay2();

  GameShiningVeil* Model = nullptr;
};
