/*
 * Unlocks a design by storing a 1 under its name before the price leaves the wallet; with no
 * wallet or too few coins nothing changes.
 */
#include "arcade/twinballs/Character.h"

#include "arcade/twinballs/CoinManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {

bool Character::Unlock() {
  if (IsUnlocked()) return true;
  CoinManager* wallet = CoinManager::Instance;
  if (!wallet || wallet->Coins < price) return false;
  engine::PlayerPrefs::SetInt(characterName, 1);
  engine::PlayerPrefs::Save();
  wallet->RemoveCoins(price);
  return true;
}

}  // namespace Gyrolet
