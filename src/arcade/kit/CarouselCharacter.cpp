/*
 * Decides whether a character is unlocked from its free flag and the stored preferences, and shows
 * its price.
 */
#include "arcade/kit/CarouselCharacter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "arcade/kit/Shown.h"
#include "platform/prefs/PlayerPrefs.h"
#include "toolkit/Widgets.h"

namespace arcadekit {

void CarouselCharacter::Awake() {
  // "Fox" becomes "FOX", the key IsUnlocked reads, so this has to run first. The unsigned char
  // parameter matters because toupper is undefined for negative values.
  std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool CarouselCharacter::IsUnlocked() const {
  // A flag never stored reads as 0, so the character stays locked.
  return isFree || engine::PlayerPrefs::GetInt(characterName, 0) == 1;
}

void ShowPrice(const CarouselCharacter* character, const engine::Handle<engine::GameObject>& priceText,
               const engine::Handle<engine::GameObject>& priceImg) {
  if (!character) return;
  const bool priced = !character->isFree;
  Show(priceText, priced);
  Show(priceImg, priced);
  if (priced) toolkit::SetText(priceText.get(), std::to_string(character->price));
}

}  // namespace arcadekit
