#pragma once
// The templates' panels switch the scene objects they hold on and off; a reference to
// an object that is gone (or was never set) switches nothing.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace arcadekit {

inline void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace arcadekit
