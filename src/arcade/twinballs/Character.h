#pragma once
// A ball design of the carousel (arcadekit::CarouselCharacter).

#include "arcade/kit/CarouselCharacter.h"

namespace Gyrolet {

class Character : public arcadekit::CarouselCharacter {
 public:
  // Unlocks it: at once when free or unlocked already, else for price coins of the wallet.
  bool Unlock();
};

}  // namespace Gyrolet
