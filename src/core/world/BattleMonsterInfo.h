#pragma once
// One monster of a challenge level: its body on the field and its battle values.

#include "config/AttributeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

struct BattleMonsterInfo {
  engine::Handle<engine::GameObject> go;
  AttributeData Attribute;
};
