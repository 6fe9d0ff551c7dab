/*
 * Changes the count first and then raises the event, so listeners get the new balance and not the
 * amount: 3 coins plus 1 raises 4.
 */
#include "arcade/twinballs/CoinManager.h"

#include "arcade/kit/Publication.h"
namespace Gyrolet {

CoinManager* CoinManager::Instance = nullptr;
arcadekit::StaticEvent<int> CoinManager::CoinsUpdated = arcadekit::StaticEvent<int>::WithEmptyHandler();

void CoinManager::AddCoins(int amount) {
  Coins += amount;
  CoinsUpdated.Raise(Coins);
}

void CoinManager::RemoveCoins(int amount) {
  Coins -= amount;
  CoinsUpdated.Raise(Coins);
}

void CoinManager::Awake() { arcadekit::PublishIfNone(this, Instance); }

void CoinManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Gyrolet
