#pragma once
// The object templates of the field: monster bodies, hero bodies and the
// backgrounds, registered with the game's resources by path.

#include <string>

#include "platform/engine/GameObject.h"

namespace world {

// The body of a monster form, named name: a "Monster" on a floating 2D body with
// a trigger box, its identity, a walking or (for the bats) a flying controller and
// an animated rig; the mimics carry their cube and head effects.
engine::ObjectBuilder MonsterBody(const std::string& name);
// The walking hero of a role, named name: a trigger capsule on a floating 2D body,
// the look and the controller (auto-attack on), an animated rig with the hero's
// picture ("Rig/Look", the sprite kHeroLookSprite) and the weapon.
engine::ObjectBuilder HeroBody(const std::string& name);
// The hero's walking picture, one for every role until each has art of its own.
inline constexpr const char* kHeroLookSprite = "Art/Roles/Hero";
// The home backgrounds "Prefabs/BG/BG0" to "BG3" and the challenge's "BG10".
void RegisterBackgroundTemplates();

}  // namespace world
