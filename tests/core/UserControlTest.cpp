/*
 * Checks the player object on its own: settings access with and without a save, the global
 * instance pointer and the default user record. Settings go through the loaded save, so without
 * one reads answer -1 and writes are dropped. The tests create the object directly or with an
 * empty save, since no configuration table is needed here.
 */
#include <memory>

#include "core/PlayerStateFixture.h"

namespace {

TEST(UserControl, SettingsBeforeASaveIsLoaded) {
  auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  EXPECT_EQ(user->GetSettings(), nullptr);
  EXPECT_EQ(user->GetSettingsByType(SettingType::Language), -1);
  user->SetSettingsByType(SettingType::Language, 2);  // ignored without a save
  EXPECT_EQ(user->GetSettingsByType(SettingType::Language), -1);
}

TEST(UserControl, SettingsOfTheLoadedSave) {
  auto* user = CreatePlayerStateWithSave();
  EXPECT_EQ(user->GetSettingsByType(SettingType::VolumeMusic), -1);  // no entry yet
  user->SetSettingsByType(SettingType::VolumeMusic, 80);
  user->SetSettingsByType(SettingType::Language, 1);
  user->SetSettingsByType(SettingType::VolumeMusic, 40);
  EXPECT_EQ(user->GetSettingsByType(SettingType::VolumeMusic), 40);
  ASSERT_NE(user->GetSettings(), nullptr);
  // Three writes to two keys leave two entries: the second volume overwrites in place.
  ASSERT_EQ(user->GetSettings()->size(), 2u);
  EXPECT_EQ(user->GetSettings()->AtIndex(0)->first, SettingType::VolumeMusic);  // first added stays first
  // The getter hands out the save's own map and not a copy, so changes through it reach the save.
  EXPECT_EQ(user->GetSettings(), &user->SData->Settings);
}

TEST(UserControl, InstanceIsTheLatestAndClearedOnlyByItself) {
  auto* older = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  EXPECT_EQ(UserControl::Instance, older);
  auto* newerObject = engine::GameObject::Create("UserControl");
  auto* newer = newerObject->AddComponent<UserControl>();
  EXPECT_EQ(UserControl::Instance, newer);
  // The older object no longer owns the pointer, so destroying it must not clear the newer one's.
  engine::DestroyImmediate(&older->gameObject());
  EXPECT_EQ(UserControl::Instance, newer);
  engine::DestroyImmediate(newerObject);
  EXPECT_EQ(UserControl::Instance, nullptr);
}

TEST(UserControl, UserRecordBeforeTheFirstServerReply) {
  auto* user = CreatePlayerStateWithSave();
  EXPECT_EQ(user->UData.AccumulatedDays, 1);
  EXPECT_EQ(user->UData.DailyRewardsCount, 1);
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(user->UData.DailyRewardsDay, 0);
}

}  // namespace
