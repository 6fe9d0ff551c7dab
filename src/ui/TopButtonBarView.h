#pragma once
// The top feature bar of "Main" (slot TopButtonBarView): ten feature buttons, each
// opening its page of the small-game window (the exit button a confirm), some with
// a live label: the countdowns of double speed, gold switch and shining veil, the
// carnival's and the monster tide's charge bars, the auto-battle bank, the chest
// stock and the magic-bottle balance. The timed labels redraw once per game
// second; the others when their feature asks. The bar also resets the save's two
// daily ad counters when the login day changes, and animates every change of the
// magic-bottle balance.
//
// The buttons of the left group "Lift" and the right group "Right" are revealed by
// the novice tasks through the player state's feature registry; the auto-battle,
// gold-switch and shining-veil buttons by ascension nodes. The bar's first frame
// runs before the novice task card's, whose set-up reveals the notice board that
// this set-up hides.

#include <string>

#include "config/FunType.h"
#include "core/ads/CallbackType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/ActivityStatus.h"

class TopButtonBarView : public engine::Component {
 public:
  // Before the task card (execution order 0), see above.
  static constexpr int kExecutionOrder = -10;
  int ExecutionOrder() const override { return kExecutionOrder; }

  // What the carnival button shows: the carnival's state, its charge out of
  // maxTimer, and while it runs the seconds left of its length.
  struct CarnivalReading {
    ActivityStatus status = ActivityStatus::NotSatisfied;
    int charge = 0;
    int maxTimer = 300;
    int remaining = 0;
    int length = 20;
  };

  // Finds the children and registers the ten buttons, none revealed yet.
  void Awake() override;
  // Binds the buttons and draws the labels.
  void Start() override;
  // Redraws the countdowns, the carnival and the auto-battle bank once per game second.
  void Update() override;

  // The challenge's HUD: false hides both groups and the two switch buttons; true
  // shows them, binding the gold-switch and shining-veil buttons whose nodes are
  // bought and hiding the others.
  void StartMatch(bool flag);
  void InitButtonAnger();
  // The notice board's red dot: shown while the notice link was not opened today.
  void InitButtonPaper();
  // Redraws the chest stock; the arguments are not used.
  void ChangeChestImageText(int flag, int value);
  // Shows a change of the balance (gain in green, spending in red, 0 a plain
  // redraw) with a scale pulse, then uploads the save.
  void ChangeMagicBottle(int value);
  // The daily reset of the ad counters, then the carnival button.
  void InitButtonCarnival();
  void DrawCarnival(const CarnivalReading& carnival);

  void CallbackButtonDoubleSpeed();
  void CallbackButtonCarnival();
  // The exit confirm; its answer goes to CallbackButtonOffline2.
  void CallbackButtonOffline();
  // Anything but Cancel uploads the save and quits once it arrived.
  void CallbackButtonOffline2(CallbackType type, double value);
  void CallbackButtonPaper();
  void CallbackButtonAnger();
  void CallbackButtonAutoBattle();
  void CallbackButtonChest();
  void CallbackButtonCurrency();
  void CallbackButtonGoldSwitch();
  void CallbackButtonShiningVeil();
  void CallbackButtonDailyRewards();

  // Keeps the button under type and registers it in the player state's registry.
  void InitDic(FunType type, engine::GameObject* go, bool active);
  engine::GameObject* Button(FunType type) const;

  engine::OrderedMap<FunType, engine::Handle<engine::GameObject>> m_ButtonDic;
  engine::Handle<engine::GameObject> m_Lift;
  engine::Handle<engine::GameObject> m_Right;
  engine::Handle<engine::GameObject> ButtonDoubleSpeedImageText;
  engine::Handle<engine::GameObject> ButtonCarnivalBar;
  engine::Handle<engine::GameObject> ButtonCarnivalBarText;
  engine::Handle<engine::GameObject> ButtonGoldSwitchImageText;
  engine::Handle<engine::GameObject> ButtonGoldShiningVeilText;
  engine::Handle<engine::GameObject> ButtonCurrencyImageText;
  engine::Handle<engine::GameObject> ButtonChestImageText;
  engine::Handle<engine::GameObject> ButtonAngerImageText;
  engine::Handle<engine::GameObject> ButtonAngerBar;
  engine::Handle<engine::GameObject> ButtonAngerBarText;
  engine::Handle<engine::GameObject> ButtonAutoBattleBar;
  engine::Handle<engine::GameObject> ButtonAutoBattleBarText;
  int UpdataTimer = 0;

 private:
  void Bind(FunType type, void (TopButtonBarView::*handler)());
  // The feature's countdown label while the server time is below its end time.
  void DrawCountdown(engine::GameObject* label, int endTime) const;
  void InitButtonDoubleSpeed();
  void InitButtonGoldSwitch();
  void InitButtonShiningVeil();
  void InitButtonAutoBattle();
  void InitButtonChest();
  void ShowPage(FunType page) const;
};
