#pragma once
// The candy bar: once node 7135 is bought its activity entry sells an hour of
// triple production for 2 magic bottles, once per magic-book cycle. The save's
// CandyBarStartTimer is the end second of this cycle's hour (0: not used yet in
// this cycle; the ascension sets it back to 0).

#include <memory>

#include "platform/engine/GameObject.h"
#include "smallgames/core/ActivityStatus.h"
#include "smallgames/core/SmallGame.h"

class GameCandyBar : public SmallGame {
 public:
  // The bottle change of a purchase.
  static constexpr int kPrice = -2;

  GameCandyBar();

  // At each load of "Main": the activity entry, once node 7135 is bought.
  void Start();
  void OnClick();
  // 3 while the hour runs, else 1.
  int GetPro() const;
  // NotSatisfied before the purchase of this cycle, Open during its hour,
  // Satisfy after it.
  ActivityStatus IsOpen() const;
  // Seconds to the hour's end (negative once it is over).
  int GetRemainingTimer() const;
  // Asks to buy the hour while it is not bought in this cycle. While a request is
  // waiting for the server's answer another tap sends nothing, so a double tap
  // pays once.
  void Opened();
  bool IsBuying() const { return *m_Buying; }

 private:
  // Shared with the request's answer, which may come after the manager is gone.
  std::shared_ptr<bool> m_Buying = std::make_shared<bool>(false);
};
