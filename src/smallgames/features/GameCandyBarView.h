#pragma once
// The candy-bar page (GameCandyBar): the rule, then by the hour's state the
// 2-bottle button with a full bar ("60:00"), the running hour counting down on the
// bar, or, once it is over, the note that only the next magic-book cycle sells it
// again. Drawn when enabled and on "CandyBarChange".

#include "platform/engine/Handle.h"
#include "platform/feedback/Countdown.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGamePage.h"

class GameCandyBar;

class GameCandyBarView : public FollowingPage {
 public:
  GameCandyBarView() : FollowingPage({TSEvent::CandyBarChange}) {}

  void Awake() override;
  void Show() override;
  // The purchase, then a redraw.
  void CallbackButtonOpen();

  GameCandyBar* Model = nullptr;
  engine::Handle<engine::GameObject> ButtonOpen;
  engine::Handle<engine::GameObject> m_Text1;
  engine::Handle<engine::GameObject> m_Text2;
  engine::Handle<engine::ui::Slider> BarBigYellow;
  engine::Handle<engine::Countdown> Timer;
  engine::Handle<engine::GameObject> TimerText;
};
