/*
 * Reads the main game's settings afresh on each call, so a change shows at the next call.
 */
#include "arcade/kit/MainGameSound.h"

#include "core/state/UserControl.h"

namespace arcadekit {

bool MainGameMusicOff() {
  return !UserControl::Instance || UserControl::Instance->GetSettingsByType(SettingType::BGMusic) != 0;
}

bool MainGameEffectsOff() {
  return !UserControl::Instance || UserControl::Instance->GetSettingsByType(SettingType::ClickMusic) != 0;
}

std::optional<double> MainGameVolume() {
  if (!UserControl::Instance) return std::nullopt;
  // Dividing by 100.0 keeps the fraction: 75 gives 0.75.
  return UserControl::Instance->GetSettingsByType(SettingType::VolumeMusic) / 100.0;
}

}  // namespace arcadekit
