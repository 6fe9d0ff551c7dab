#pragma once
#include "core/state/SettingType.h"
#include "platform/base/OrderedMap.h"

class SavedData {
 public:
  engine::OrderedMap<SettingType, int> Settings;
};
