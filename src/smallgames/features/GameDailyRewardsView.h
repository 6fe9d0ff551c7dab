#pragma once
// The daily sign-in board (slot DailyRewardsView, view 22), a lower panel opened
// from the tab bar. The 21 board days are shown a week at a time: weeks 1 and 2
// on "View1" (its large third slot shows the week's hero), week 3 on "View3".
// Each day reads claimed, open or waiting from the server's counters; a claim
// goes to the server, and the board redraws when its reply raises
// "ReceiveChange" (until then the claimed day still shows open).

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/feedback/GameEventBus.h"
#include "ui/LowerPanelView.h"

class MinGameDailyRewards;

class GameDailyRewardsView : public LowerPanelView {
 public:
  static constexpr int kDaysPerWeek = 7;
  // The large slot of the first board, which shows the week's hero.
  static constexpr int kHeroSlot = 3;

  void Awake() override;
  // Placed as a lower panel; the tab's red dot.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // false hides both boards; true fills the board of the current week.
  void Show(bool active) override;
  // Switches the tab's red dot on while a claim is open; never off.
  void CheckRedDot();
  // Claims board day id.
  void ButtonReceive(int id);
  // Closes the small-game window (the board is no page of it).
  void Close();
  // "ReceiveChange" fills the board again while it is shown; other events are ignored.
  void OnGameEvent(const std::string& name);

  MinGameDailyRewards* Model = nullptr;
  engine::Handle<engine::GameObject> m_View1;
  engine::Handle<engine::GameObject> m_View3;

 private:
  // The board of week (1 to 3) and its first day.
  engine::GameObject* Board(int week) const;
  bool IsShown() const;
  void FillDay(engine::GameObject* board, int position, int id, bool heroSlot);

  engine::GameEventSubscription m_Events;
};
