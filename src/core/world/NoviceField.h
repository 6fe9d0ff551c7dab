#pragma once
// The field of the tutorial scene "NoviceGuide": the village the story walks
// through, built beside the scene's main camera and UI root. The field root
// "NoviceGameControl" holds the hero controller, the monster spawner, the inert
// taps and the scenery, whose stall, smithy and gravestone stand on the walk and
// whose house waits hidden for the end of it.

#include "platform/engine/GameObject.h"

namespace world {

// camera is the object "Main Camera"; the field adds the two other cameras.
void BuildNoviceField(engine::GameObject* camera);

}  // namespace world
