#pragma once
// The challenge rewards page (GameMatch), opened from the challenge panel's reward
// button: the ad timer (an hour per ad and the nodes' extra minutes, at most a
// day; 12 ads a day, one a minute) and the magic-bottle timer (an hour for 30
// bottles) of the challenge output, the daily golden keys for owners of hero 109,
// and the golden keys of each cleared challenge level, one level at a time.

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameMatch;

class GameMatchView : public SmallGamePage {
 public:
  static constexpr int kDailyAds = 12;
  static constexpr int kTimerPrice = 30;
  static constexpr int kADWaitSeconds = 60;

  // Takes the model and binds the page's texts and buttons.
  void Awake() override;
  void OnEnable() override { Show(); }
  // The two timers, the minute's wait between ads and the day's count, once per
  // game second of play.
  void Update() override;

  // The texts of both timers, the factor, the clear reward and the daily keys;
  // the challenge panel redraws its level view.
  void Show();
  // 1: the ad timer's ad; any other: the bottle timer's purchase.
  void CallbackItemButton(int type);
  void ButtonAD();
  // The watched ad's time, whatever became of the page; the wait for the next ad
  // is the page's.
  static void CallbackAD(engine::Handle<GameMatchView> view, CallbackType type);
  // The bottle timer's hour once the server took the bottles, whatever became of
  // the page.
  static void CallbackButton(engine::Handle<GameMatchView> view, bool answered);
  void BarBigButton();
  void RewerdButton();

  // The golden keys of the clear reward of level: 5 for a multiple of 25, else 1.
  static int LevelKeys(int level);
  // The daily golden keys: 5 and the medals' golden-key sum.
  static int DailyKeys();

  MinGameMatch* Model = nullptr;
  engine::Handle<engine::GameObject> m_Item1;
  engine::Handle<engine::GameObject> m_Item2;
  engine::Handle<engine::GameObject> ButtonADImage;
  engine::Handle<engine::GameObject> ButtonADText;
  // The server second before which no further ad may start; this page's own.
  int TimerShowAD = 0;
};
