#pragma once
// The mimic-chest page (GameChestMonster): the feature's description and its
// upgrade list, redrawn whenever a buff is bought while it is shown. Nothing on
// the main screen opens it; GameChestMonster::OnClick does.

#include "platform/feedback/GameEventBus.h"
#include "smallgames/core/SmallGamePage.h"

class GameChestMonster;

class GameChestMonsterView : public SmallGamePage {
 public:
  void Awake() override;
  // Listens to "BuffsStateBuy" while shown.
  void OnEnable() override;
  void OnDisable() override;

  void Show();

  GameChestMonster* Model = nullptr;

 private:
  engine::GameEventSubscription m_Events;
};
