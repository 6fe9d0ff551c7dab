#pragma once
// The golden-coin page (GameDevilsEye): the feature's description and the
// upgrades that speed the eyes up, make them stay longer and double their reward,
// redrawn whenever a buff is bought while it is shown.

#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class GameDevilsEye;

class GameDevilsEyeView : public FollowingPage {
 public:
  GameDevilsEyeView() : FollowingPage({TSEvent::BuffsStateBuy}) {}

  void Awake() override;
  void Show() override;

  GameDevilsEye* Model = nullptr;
  engine::Handle<engine::GameObject> Upgrade;
};
