#pragma once
// The institute's page (GameResearch): the chain's 17 buffs with the story line
// of the current step, the step's buff with its price and the buy button, or,
// while the cool-down runs, the bar that empties over it. The bar's countdown
// display calls SetBar at every second it counts, so the page turns ready once
// the cool-down is over. It redraws whenever it is enabled and after a purchase.

#include "platform/engine/Handle.h"
#include "platform/feedback/Countdown.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGamePage.h"

class GameResearch;

class GameResearchView : public FollowingPage {
 public:
  GameResearchView() : FollowingPage({}) {}

  void Awake() override;
  void Show() override;
  // Buys the current step and redraws the page when it was bought.
  void CallbackButtonOpen();
  // The cool-down's refresh: the bar follows the seconds left, and the page turns
  // ready when none are left.
  void SetBar();

  GameResearch* Model = nullptr;
  engine::Handle<engine::GameObject> BarBig;
  engine::Handle<engine::ui::Slider> BarBigSlider;
  engine::Handle<engine::GameObject> BarBigTimer;
  engine::Handle<engine::GameObject> ButtonOpen;

 private:
  engine::Countdown* Countdown() const;
  // The cool-down's seconds left on the server clock.
  int Remaining() const;
  // The seconds left as a share of the cool-down, 0 to 1.
  float BarShare(int remaining) const;
};
