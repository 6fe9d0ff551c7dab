/*
 * Reads the player's sound settings into a small copy, so later changes to the settings do not
 * reach it.
 */
#include "arcade/common/MainGameSound.h"

#include "core/state/SettingType.h"
#include "core/state/UserControl.h"

namespace arcade {

namespace {

constexpr int kNewPlayerVolume = 100;

}  // namespace

std::optional<MainGameSound> ReadMainGameSound() {
  const UserControl* user = UserControl::Instance;
  if (!user) return std::nullopt;
  MainGameSound sound;
  sound.musicOff = user->GetSettingsByType(SettingType::BGMusic) != 0;
  sound.effectsOff = user->GetSettingsByType(SettingType::ClickMusic) != 0;
  // A missing entry gives a null pointer, kept apart from a stored 0, which means silence.
  const int* percent = user->SData ? user->SData->Settings.Get(SettingType::VolumeMusic) : nullptr;
  // A stored 50 becomes 0.5.
  sound.volume = (percent ? *percent : kNewPlayerVolume) / 100.0;
  return sound;
}

}  // namespace arcade
