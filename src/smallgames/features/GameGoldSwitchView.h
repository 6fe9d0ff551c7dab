#pragma once
// The gold-switch page (GameGoldSwitch), in one of two layouts: "View1" before
// node 7091 is bought (the rule, a hint at the magic that strengthens it and the
// 2-bottle button), "View2" after it (the rule, the upgrades that raise the factor,
// and the 2-bottle and, with node 7330, 4-bottle buttons). The layout is drawn
// when the page is enabled and on every bought buff and gold change; the
// remaining time of a running switch once per game second.

#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class GameGoldSwitch;

class GameGoldSwitchView : public FollowingPage {
 public:
  GameGoldSwitchView() : FollowingPage({TSEvent::BuffsStateBuy, TSEvent::GoldenCoinChange}) {}

  void Awake() override;
  void Update() override;
  void Show() override;

  // 2 bottles for the switch, 4 for double time.
  void ButtonPlay();
  void ButtonPlay2();

  GameGoldSwitch* Model = nullptr;
  engine::Handle<engine::GameObject> m_View1;
  engine::Handle<engine::GameObject> m_View2;
  engine::Handle<engine::GameObject> m_TimerGo1;
  engine::Handle<engine::GameObject> m_Timer1;
  engine::Handle<engine::GameObject> m_TimerGo2;
  engine::Handle<engine::GameObject> m_Timer2;

 private:
  // The rule block both layouts show.
  void DrawFunctionText(engine::GameObject* layout) const;
};
