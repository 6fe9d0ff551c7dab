#pragma once
// The coin wallet: the coins picked up during this visit, in memory only.

#include "arcade/kit/StaticEvent.h"
#include "platform/engine/Component.h"

namespace Gyrolet {

class CoinManager : public engine::Component {
 public:
  static CoinManager* Instance;
  static arcadekit::StaticEvent<int> CoinsUpdated;

  int Coins = 0;

  // No lower bound either way.
  void AddCoins(int amount);
  void RemoveCoins(int amount);
  void Reset() { Coins = 0; }

  void Awake() override;
  void Start() override { Reset(); }
  void OnDestroy() override;
};

}  // namespace Gyrolet
