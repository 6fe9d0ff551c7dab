#pragma once
// A character of a game's carousel: its place, its name (the key of its stored unlock
// flag), its price and whether it is free. It is unlocked when free or when its stored
// flag is 1.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace arcadekit {

class CarouselCharacter : public engine::Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;

  bool IsUnlocked() const;

  // The name is the key in upper case.
  void Awake() override;
};

// The carousel's price: its text (the price) and image shown for a character that
// is not free, hidden for a free one; nothing without a character.
void ShowPrice(const CarouselCharacter* character, const engine::Handle<engine::GameObject>& priceText,
               const engine::Handle<engine::GameObject>& priceImg);

}  // namespace arcadekit
