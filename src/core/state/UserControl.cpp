#include "core/state/UserControl.h"

UserControl* UserControl::Instance = nullptr;

void UserControl::Awake() { Instance = this; }

void UserControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::OrderedMap<SettingType, int>* UserControl::GetSettings() { return SData ? &SData->Settings : nullptr; }

int UserControl::GetSettingsByType(SettingType type) const {
  if (!SData) return -1;
  const int* value = SData->Settings.Get(type);
  return value ? *value : -1;
}

void UserControl::SetSettingsByType(SettingType type, int value) {
  if (SData) SData->Settings.insert_or_assign(type, value);
}
