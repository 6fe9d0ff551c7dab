#pragma once
// The table hub and a player state with a loaded, empty save, created through
// the engine as the start-up scenes create them.

#include <gtest/gtest.h>

#include <memory>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"

inline GameConfig* CreateGameConfig() {
  return engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
}

inline UserControl* CreatePlayerStateWithSave() {
  auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  // No game server answers here: the time request of the creation is dropped, so
  // its failure (and the error toast under a UI root) stays out of these tests.
  user->StopAllCoroutines();
  user->SData = std::make_unique<SavedData>();
  return user;
}

// A player state whose save is a new game, built as the start-up road builds
// one: construction, Init and CheckData.
inline UserControl* CreatePlayerStateWithNewGame() {
  auto* user = CreatePlayerStateWithSave();
  user->SData->Init();
  user->SData->CheckData();
  return user;
}

class PlayerStateTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateGameConfig();
    CreatePlayerStateWithSave();
  }
  static void SetSetting(SettingType type, int value) { UserControl::Instance->SetSettingsByType(type, value); }
  static void SetLanguage(int language) { SetSetting(SettingType::Language, language); }
};
