#pragma once
// The double-speed page (GameDoubleSpeed), opened from the top bar: the rule, the
// note on node 7002's extra quarter hour, the ad button (the model's), and once per
// game second the time left, the minute's wait between ads and the day's count,
// which starts again here on a new login day.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameDoubleSpeed;

class GameDoubleSpeedView : public SmallGamePage {
 public:
  // Takes the model and binds the page's texts and buttons.
  void Awake() override;
  void Update() override;
  void Show() {}

  MinGameDoubleSpeed* Model = nullptr;
  engine::Handle<engine::GameObject> m_TimerGo;
  engine::Handle<engine::GameObject> m_Timer;
  engine::Handle<engine::GameObject> ButtonADImage;
  engine::Handle<engine::GameObject> ButtonADText;
};
