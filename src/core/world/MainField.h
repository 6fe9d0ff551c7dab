#pragma once
// The field and the hero of the "Main" scene, built under the scene's camera and
// beside its UI root: the field controller with the hero controller, the monster
// conveyor, the taps, the ground and mimic slots, the traps, and the challenge's
// monsters and effect player.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class RoleControl;

namespace world {

// camera is the object "Main Camera", canvas the UI root's canvas object.
void BuildMainField(engine::GameObject* camera, engine::GameObject* canvas);
// The hero controller "RoleControl" under field, with the templates of its four attack effects.
RoleControl* BuildHeroControl(engine::GameObject* field);
// The floor the walkers stand on: a 200-wide trigger riding with the camera at the
// local point at (its top 0.51 above it).
engine::GameObject* BuildFloor(engine::GameObject* camera, engine::Vector3 at);

}  // namespace world
