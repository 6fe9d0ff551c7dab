#pragma once
// The raid-accelerator page (GameAutoBattle): the bank against its size, the free
// fill that pours the bank into the monster meters, and the paid fill of 1000 for
// 8 magic bottles that keeps the bank.

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameAutoBattle;

class GameAutoBattleView : public SmallGamePage {
 public:
  static constexpr int kPaidFillPrice = 8;

  void Awake() override;
  void Update() override;

  void Show() {}
  void ButtonOpen();
  void ButtonAD();
  // The answer of the paid fill: every meter takes 1000, and the window closes
  // when the page still stands.
  static void CallbackAutoBattle(engine::Handle<GameAutoBattleView> view, bool answered);
  // The same fill after a watched ad (not offered by any button).
  void CallbackAutoBattle(CallbackType type);

  MinGameAutoBattle* Model = nullptr;
};
