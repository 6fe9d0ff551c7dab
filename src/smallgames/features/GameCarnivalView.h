#pragma once
// The carnival page (GameCarnival), opened from the top bar: the charge's or the
// running carnival's bar, the free three-times start and the ten-times start after
// an ad; once the day's five ten-times starts are used, only the free ten-times
// start (played from the letter dialog) is offered.

#include "core/ads/CallbackType.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameCarnival;

class GameCarnivalView : public SmallGamePage {
 public:
  // Takes the model and binds the page's texts and buttons.
  void Awake() override;
  void OnEnable() override { Show(); }
  // The bar, once per game second.
  void Update() override;

  // The waiting note, the day's count and the buttons the count offers.
  void Show();
  void ButtonOpen();
  void ButtonAD();
  void ButtonFree();
  // The answer of the ad or of the letter: any but Cancel counts a ten-times start
  // and starts it. It acts on the run's carnival, whatever became of the page.
  static void CallbackCarnival(CallbackType type);

  MinGameCarnival* Model = nullptr;

 private:
  // False, with the Config99 toast, while the charge is not full.
  bool CheckFull() const;
};
