#pragma once
// The rewarded-ad bridge owned by UserControl: one request at a time. A panel hands
// ShowAD its callback; a newer request replaces a pending one without answering
// it. The outcome of a shown video reaches CallbackAD (one second after the SDK's
// report, through UserControl): Confirm for a closed video, Cancel for a failed one.

#include <string>

#include "core/ads/ADFunType.h"
#include "core/ads/AdSdkManager.h"
#include "core/ads/CallbackType.h"
#include "toolkit/CallbackFun.h"

class SavedData;

class ADManager {
 public:
  // The most watched ads the save counts.
  static constexpr int kMaxShowADCount = 10000;

  // Starts the ad SDK; playerId is the player's id at the game server, sent with
  // every video loaded.
  void Init(std::string playerId);
  // Keeps fun as the pending request and shows the loaded video; without one it
  // shows a toast, and the request waits for a later video or the next request.
  void ShowAD(CallbackFun0 fun, ADFunType type);
  // Answers the pending request: true counts the watched ad and confirms, false
  // shows the error toast and cancels. Without a pending request nothing happens.
  void CallbackAD(bool flag);

  // One more watched ad on the save's counter, held at kMaxShowADCount.
  static void AddShowADCount(SavedData& data);

  AdSdkManager m_AdSdkManager;
  CallbackFun0 m_Call;
  ADFunType m_Type = ADFunType::Empty;
};
