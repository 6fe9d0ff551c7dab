#pragma once
// A character of the carousel (arcadekit::CarouselCharacter). Unlocking writes nothing:
// it only tells whether the character is free or its stored flag is set.

#include "arcade/kit/CarouselCharacter.h"

namespace Tessmove {

class Character : public arcadekit::CarouselCharacter {
 public:
  bool Unlock() const { return IsUnlocked(); }
};

}  // namespace Tessmove
