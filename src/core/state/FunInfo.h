#pragma once
// One entry of the player state's feature-button registry: the button of a
// feature and whether the novice tasks have revealed it.

#include "config/FunType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

struct FunInfo {
  FunType Type = FunType::Empty;
  engine::Handle<engine::GameObject> Go;
  bool Active = false;
};
