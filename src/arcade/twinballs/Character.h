#pragma once
// A ball design's data: its place in the carousel, its name (the key of its stored
// unlock flag), its price and whether it is free.

#include <string>

#include "platform/engine/Component.h"

namespace Gyrolet {

class Character : public engine::Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;

  bool IsUnlocked() const;
  // Unlocks it: at once when free or unlocked already, else for price coins of the wallet.
  bool Unlock();

  // The name is the key in upper case.
  void Awake() override;
};

}  // namespace Gyrolet
