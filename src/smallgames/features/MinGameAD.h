#pragma once
// The watched-ad counter: every rewarded ad that closed successfully counts, up to
// 10000, and every 5 counted ads not yet rewarded can be claimed for 10 magic
// bottles from the ad-reward panel. The claimed ads move on with the server's
// "OK" only; while a claim waits for its answer no second claim is taken.

#include "smallgames/core/SmallGame.h"

class MinGameAD : public SmallGame {
 public:
  // Ads per claim.
  static constexpr int kAdsPerClaim = 5;

  MinGameAD();

  void Start() {}
  void OnClick() {}
  void Closed() {}

  // One more successful ad, held at the counter's cap.
  void AddShowADCount();
  // Asks the server for ADCount bottles for the next 5 unrewarded ads. False when
  // fewer than 5 are unrewarded, a claim is waiting, or the request was not sent.
  bool Receive();
  // The answer of a claim: the 5 ads count as rewarded only when it was "OK".
  void CallbackReceive(bool answered);
  bool IsReceiving() const { return m_Receiving; }

  int ADCount = 10;

 private:
  bool m_Receiving = false;
};
