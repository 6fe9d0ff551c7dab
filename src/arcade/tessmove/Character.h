#pragma once
// A character of the carousel: its place, its name (the key of its stored unlock flag),
// its price and whether it is free. Unlocking writes nothing: it only tells whether the
// character is free or its stored flag is set.

#include <string>

#include "platform/engine/Component.h"

namespace Tessmove {

class Character : public engine::Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;

  bool IsUnlocked() const;
  bool Unlock() const { return IsUnlocked(); }

  // The name is the key in upper case.
  void Awake() override;
};

}  // namespace Tessmove
