/*
 * Keeps a single registry across scene loads and holds the chosen index in PlayerPrefs. The first
 * instance to wake publishes itself; a later one destroys its object and returns before it can
 * replace Instance.
 */
#include "arcade/tessmove/CharacterManager.h"

#include "arcade/kit/Publication.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Tessmove {

CharacterManager* CharacterManager::Instance = nullptr;

int CharacterManager::CurrentCharacterIndex() const { return engine::PlayerPrefs::GetInt(CURRENT_CHARACTER_KEY, 0); }

void CharacterManager::SetCurrentCharacterIndex(int value) {
  engine::PlayerPrefs::SetInt(CURRENT_CHARACTER_KEY, value);
  engine::PlayerPrefs::Save();
}

void CharacterManager::Awake() {
  if (Instance && Instance != this) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void CharacterManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Tessmove
