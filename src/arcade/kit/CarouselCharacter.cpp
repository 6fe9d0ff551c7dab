#include "arcade/kit/CarouselCharacter.h"

#include <algorithm>
#include <cctype>

#include "platform/prefs/PlayerPrefs.h"

namespace arcadekit {

void CarouselCharacter::Awake() {
  std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool CarouselCharacter::IsUnlocked() const {
  return isFree || engine::PlayerPrefs::GetInt(characterName, 0) == 1;
}

}  // namespace arcadekit
