#pragma once
// The base of every small game: a plain object owned by the SmallGameManager for
// the whole run of the app. It carries the member's row of the small-game table,
// the once-per-interval throttle and the helpers every member shares: the gold
// price of opening a season, the activity entry and the page of the small-game
// window. There is no common interface: each member declares the Start, OnClick
// and Update its callers need.

#include "config/FunType.h"
#include "config/SmallGameInfo.h"
#include "toolkit/CallbackFun.h"

class SavedData;
class SmallGameManager;
class UserControl;

class SmallGame {
 public:
  // ID is the small-game table row (0 for the top-bar features), tagetID the
  // inherit node that unlocks the member's activity entry (0 when unused).
  SmallGame(int ID, int tagetID);

  // One minute of every mine's output plus 1, unrounded.
  double GetOpenCoin() const;
  // True once the game second has reached UpdataTimer, which then moves timer
  // seconds on; false, with nothing changed, before that.
  bool IsUpdate(int timer);

  int GameID = 0;
  int TagetID = 0;
  // The member's table row; an empty row for GameID 0, null when the table lacks
  // the id.
  const SmallGameInfo* Info = nullptr;
  int UpdataTimer = 0;

 protected:
  // The player state and its save; null before the start-up scene made them.
  static UserControl* User();
  static SavedData* Save();
  // The run's small games; null before the start-up road made them.
  static SmallGameManager* Games();
  // Inherit node id is bought (false without the player state).
  static bool InheritBought(int id);
  // The activity-entry rule of a member's start-up: the entry (GameID, onClick) is
  // added when inherit node node is bought, and not at all otherwise.
  void StartActivityEntry(int node, CallbackFun onClick) const;
  // Adds the member's entry to the activity list of the current "Main" scene, and
  // answers it (null without the list or the table row).
  engine::GameObject* AddActivityEntry(CallbackFun onClick) const;
  // The server seconds from now to end, 0 once it has come (or without the player state).
  static int SecondsUntil(int end);
  // The end second of a period of seconds more, counted on from end while it is
  // still ahead of now, else from now; a damaged save's end near the int range's
  // top stays at its top.
  static int ExtendedEnd(int end, int now, int seconds);
  // Opens the page of type in the small-game window of the current scene.
  static void ShowPage(FunType type);
};
