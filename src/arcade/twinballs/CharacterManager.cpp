/*
 * Publishes one registry for the other components to find and withdraws it on destruction; storing
 * a choice leaves the index it reports as it was.
 */
#include "arcade/twinballs/CharacterManager.h"

#include "arcade/kit/Publication.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {

CharacterManager* CharacterManager::Instance = nullptr;

void CharacterManager::SetCurrentCharacterIndex(int value) {
  engine::PlayerPrefs::SetInt(CURRENT_CHARACTER_KEY, value);
  engine::PlayerPrefs::Save();
}

void CharacterManager::Awake() { arcadekit::PublishIfNone(this, Instance); }

void CharacterManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Gyrolet
