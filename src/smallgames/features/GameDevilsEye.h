#pragma once
// The golden coins (devil's eyes): once the novice task that unlocks them is
// done, an eye pops up on the main screen every couple of minutes and lives a few
// game seconds; a tap draws a weighted reward of 30 to 180 seconds of the mines'
// production, taken once or, after a rewarded ad, ten times. The time of the last
// spawn is the save's GameDevilsEyeTimer (server seconds), so the countdown runs
// on while the game is closed; the open season shortens it.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/core/UpgradeType.h"
#include "toolkit/CallbackFun.h"

class GameDevilsEye : public SmallGame {
 public:
  GameDevilsEye();

  // The manager does not start this member: the novice task card does (OnStart).
  void Start() {}
  // Spawning runs from now on; adds the activity entry and answers it.
  engine::GameObject* OnStart();
  void OnClick();
  // Once per game second in StartGame: the spawn test.
  void Update();
  // One eye on the floating overlay, unless the challenge battle runs.
  void ShowGoldenCoin();
  // A tapped eye: task progress, the three seasons' rolls, the count, the reward
  // draw and its dialog (or, for a share of the balance, the gold at once).
  void ClickGoldenCoin(engine::GameObject* go, const std::string& name);
  // The dialog's answer: Empty collects the sum, Confirm ten times the sum,
  // Cancel (a failed ad) nothing; the tapped eye then fades.
  void ClickGoldenCoinTimer(CallbackType type);
  // The double-reward roll: node 7094 bought, then 1 (or 5 with node 7342) in 99.
  bool GetGoldenCookiesProducePro() const;
  const engine::OrderedMap<int, UpgradeType>& GetUpgrade() const { return m_Upgrade; }

  // The spawn window in whole seconds after the last spawn: no eye before the
  // first, one for certain at the second.
  int GetLimitTimer() const;
  int GetMaxTimer() const;
  // The lifetime of a new eye in game seconds.
  float GetExistTimer() const;

  engine::OrderedMap<int, UpgradeType> m_Upgrade;
  double m_LimitTimer = 120;
  double m_MaxTimer = 250;
  float m_ExistTimer = 12;
  bool IsStart = false;
  engine::Handle<engine::GameObject> m_go;
  double m_sum = 0;

 private:
  // The open season's factor on the window (1 without a season), and the
  // upgrades' GoldenCookiesPro (0 read as 1).
  static double SeasonFactor();
  double CookiesPro() const;
};
