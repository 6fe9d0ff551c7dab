/*
 * Keeps two running totals in the save, ads shown and ads already rewarded, and trades the
 * difference for bottles in fixed portions.
 */
#include "smallgames/features/MinGameAD.h"

#include "core/ads/ADManager.h"
#include "core/state/SavedData.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/MainScreenCalls.h"

MinGameAD::MinGameAD() : SmallGame(0, 0) {}

void MinGameAD::AddShowADCount() {
  if (SavedData* save = Save()) ADManager::AddShowADCount(*save);
}

bool MinGameAD::Receive() {
  const SavedData* save = Save();
  // With 12 ads shown and 5 rewarded, 12 is not below 10, so a claim goes out; afterwards 10 are
  // rewarded and the next needs 15.
  if (!save || m_Receiving || save->ShowADCount < save->ReceiveADCount + kAdsPerClaim) return false;
  // Marked before the request goes out, so that an answer however early finds it.
  m_Receiving = true;
  if (!smallgames::ChangeMagicBottles(ADCount, [this](bool answered) { CallbackReceive(answered); })) {
    m_Receiving = false;
    return false;
  }
  return true;
}

void MinGameAD::CallbackReceive(bool answered) {
  // Cleared for a failed answer too, so the same ads can be claimed again.
  m_Receiving = false;
  if (!answered) return;
  if (SavedData* save = Save()) save->ReceiveADCount += kAdsPerClaim;
  smallgames::RelastData();
}
