#pragma once
// The player-group panel (GamePositiveEnergy): fixed texts, in Simplified Chinese
// in every language, that invite the player to the app store's forum and the
// player chat groups, with the four groups' numbers and join links.

#include "smallgames/core/SmallGamePage.h"

class GamePositiveEnergy;

class GamePositiveEnergyView : public SmallGamePage {
 public:
  void Awake() override;

  GamePositiveEnergy* Model = nullptr;
};
