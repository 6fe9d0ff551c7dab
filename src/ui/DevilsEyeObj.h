#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

// One live devil's eye of the floating overlay: its button, which its tap handling
// may already have destroyed, and the game seconds it has left.
struct DevilsEyeObj {
  engine::Handle<engine::GameObject> Go;
  float Timer = 0;
};
