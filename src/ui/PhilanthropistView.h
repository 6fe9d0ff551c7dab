#pragma once
// The ad-rewards panel (slot PhilanthropistView), a lower panel of "Main": the
// rewarded ad that pays 10 magic bottles (10 a login day, one a minute), the
// reward for every 5 ads watched, the day's ad counters of the carnival and the
// golden-coin popup, and one entry per arcade game. An entry starts its game (2
// free plays a login day, then 3 more after an ad each) and trades 10 of the
// points its game reported for magic bottles.
//
// A game whose scene is not registered (a "Main" built without the arcade
// scenes) cannot be started: its play button counts and sets nothing. An exchange held down sends a request every
// half second; each one waits for the server, and the points go down with the
// answer, so a request is sent only while the points still hold 10 for every
// exchange of that game in flight.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/TextType.h"
#include "core/ads/ADFunType.h"
#include "core/ads/CallbackType.h"
#include "core/state/GameState.h"
#include "core/state/SavedData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "ui/LowerPanelView.h"

class PhilanthropistView : public LowerPanelView {
 public:
  // One arcade game's entry: its content child, its number (the handlers' and the
  // exchange buttons'), the debounce key of its play button, its game state and ad
  // purpose, its points label and its refusal for too few points, the bottles 10
  // points buy, and its three save fields.
  struct ArcadeEntry {
    const char* child;
    int number;
    const char* debounceKey;
    GameState state;
    ADFunType ad;
    TextType pointsLabel;
    TextType tooFewPoints;
    int bottles;
    int SavedData::*points;
    int SavedData::*day;
    int SavedData::*plays;
  };
  static const std::array<ArcadeEntry, 4> kArcadeEntries;
  // The entry with that number (1, 2, 4, 5); null for any other.
  static const ArcadeEntry* Entry(int number);

  // Free plays a login day, and every play a day.
  static constexpr int kFreePlays = 2;
  static constexpr int kMaxPlays = 5;
  // Points per exchange, daily 10-bottle ads and the wait between two of them.
  static constexpr int kPointsPerTrade = 10;
  static constexpr int kDailyBottleAds = 10;
  static constexpr int kBottleAdBottles = 10;
  static constexpr int kBottleAdWaitSeconds = 60;
  static constexpr int kTapSeconds = 2;

  // Hides the body, writes the title, finds the children, binds the buttons and
  // places the panel.
  void Start() override;
  // Once per game second: the 10-bottle ad's icon, or the time left before it.
  void Update() override;
  // Shows or hides the body; a change redraws the counters.
  void Show(bool active) override;

  // Redraws every counter, starting the day's counters again on a new login day.
  void RelastData();

  // The 10-bottle ad and its answer; the bottles' reply redraws the panel.
  void ButtonAD();
  void CallbackButtonAD(CallbackType type);
  static void CallbackMagicBottle(bool answered);

  // The hold-to-repeat claim (0: the 5-ads reward) and exchanges (1, 2, 4, 5);
  // false ends the hold.
  bool ButtonReceive(int value);

  // The play buttons and their ads' answers.
  void ButtonAD1();
  void ButtonAD2();
  void ButtonAD4();
  void ButtonAD5();
  void CallbackButtonAD1(CallbackType type);
  void CallbackButtonAD2(CallbackType type);
  void CallbackButtonAD4(CallbackType type);
  void CallbackButtonAD5(CallbackType type);
  // The exchanges' replies: the points go down with an answered request.
  static void CallbackButtonReceive1(bool answered);
  static void CallbackButtonReceive2(bool answered);
  static void CallbackButtonReceive4(bool answered);
  static void CallbackButtonReceive5(bool answered);

  // Would open the arcade page of the small-game window, which the game has not.
  void ButtonTessmoveAD();

  // Exchanges of the entry sent and not answered yet.
  static int TradesInFlight(int number);

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::GameObject> m_ADInfomation;
  engine::Handle<engine::GameObject> m_Philanthropist;
  engine::Handle<engine::GameObject> m_Carnival;
  engine::Handle<engine::GameObject> m_DevilsEye;
  engine::Handle<engine::GameObject> m_Tessmove;
  engine::Handle<engine::GameObject> m_TwinBalls;
  engine::Handle<engine::GameObject> m_FifteenPuzlze;
  engine::Handle<engine::GameObject> m_SmashOut;
  engine::Handle<engine::GameObject> m_ButtonADImage;
  engine::Handle<engine::ui::Text> m_ButtonADText;
  int m_FreeNum = kFreePlays;
  float UpdataTimer = 0;
  // Server second before which the 10-bottle ad is refused; a scene load clears it.
  int m_TimerShowAD = 0;

 private:
  engine::GameObject* EntryObject(const ArcadeEntry& entry) const;
  void RelastEntry(const ArcadeEntry& entry, int today);
  void ButtonPlay(const ArcadeEntry& entry);
  void CallbackButtonPlay(const ArcadeEntry& entry, CallbackType type);
  static void CallbackButtonReceive(const ArcadeEntry& entry, bool answered);
  // Counts the play and loads the game's scene.
  static void EnterGame(const ArcadeEntry& entry);
  bool Trade(const ArcadeEntry& entry);
};
