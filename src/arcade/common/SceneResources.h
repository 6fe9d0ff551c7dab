#pragma once
// The pictures and sounds of an arcade scene, registered by the scene's builder under
// the scene's own art folder ("Games/SmashOut/") the first time they are asked for.

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace arcade {

// The sprite folder + name, one world unit square unless a size is given.
const engine::Sprite* SceneSprite(const std::string& folder, const std::string& name, engine::Vector2 size = {1, 1});
// The clip folder + "Sounds/" + name, sounding the given seconds.
const engine::AudioClip* SceneClip(const std::string& folder, const std::string& name, double seconds);

}  // namespace arcade
