/*
 * Upper-cases the name in Awake because IsUnlocked uses it as the preference key, where only a
 * stored 1 unlocks a character that isn't free.
 */
#include "arcade/tessmove/Character.h"

#include <algorithm>
#include <cctype>

#include "platform/prefs/PlayerPrefs.h"

namespace Tessmove {

void Character::Awake() {
  std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool Character::IsUnlocked() const { return isFree || engine::PlayerPrefs::GetInt(characterName, 0) == 1; }

}  // namespace Tessmove
