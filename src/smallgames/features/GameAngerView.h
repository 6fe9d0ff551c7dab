#pragma once
// The rage page (GameAnger): the meter's bar, and the release of a full meter's
// tide: 10 monsters, or on a mimic wave 20 mimics for 5 magic bottles.

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameAnger;

class GameAngerView : public SmallGamePage {
 public:
  // The price of the 20-mimic release, in magic bottles.
  static constexpr int kBigTidePrice = 5;

  // Takes the model and binds the page's texts and buttons.
  void Awake() override;
  void OnEnable() override { Show(); }
  void Update() override;

  // The release offers of the next wave: the paid one only on a mimic wave.
  void Show();
  void ButtonOpen();
  void ButtonAD();
  // The answer of the paid release: the 20-mimic tide, and the window closes
  // when the page still stands.
  static void CallbackAnger(engine::Handle<GameAngerView> view, bool answered);
  // The same release after a watched ad (not offered by any button).
  void CallbackAnger(CallbackType type);

  MinGameAnger* Model = nullptr;

 private:
  // False, with the toast, while the meter is not full.
  bool CheckFull() const;
};
