#pragma once
// The player state: the save record, the server's user record and the settings
// accessors that every other part reads through UserControl::Instance.

#include <memory>

#include "core/state/SavedData.h"
#include "core/state/SettingType.h"
#include "core/state/UserInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"

class UserControl : public engine::Component {
 public:
  // The live player state; null before the start-up scene creates it.
  static UserControl* Instance;

  void Awake() override;
  void OnDestroy() override;

  // The save's settings map, or null while no save is loaded.
  engine::OrderedMap<SettingType, int>* GetSettings();
  // The stored value, or -1 when no save is loaded or the setting has no entry.
  int GetSettingsByType(SettingType type) const;
  // Stores the value, adding the entry when missing; ignored while no save is loaded.
  void SetSettingsByType(SettingType type, int value);

  // Null until a save is loaded.
  std::unique_ptr<SavedData> SData;
  UserInfo UData;
};
