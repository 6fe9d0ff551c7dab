#include "arcade/twinballs/Character.h"

#include <algorithm>
#include <cctype>

#include "arcade/twinballs/CoinManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {

void Character::Awake() {
  std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool Character::IsUnlocked() const { return isFree || engine::PlayerPrefs::GetInt(characterName, 0) == 1; }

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
