#pragma once
// What can be tweened: moves of a transform's local or world position (whole or one
// axis), its scale (per axis or uniform), the alpha of an image's or text's colour,
// a slider's value, and typing a text. Each returns the running tween (see Tween.h).

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine::tween {

Tween LocalMove(Transform& target, Vector3 end, double duration);
Tween LocalMoveX(Transform& target, float end, double duration);
Tween LocalMoveY(Transform& target, float end, double duration);
Tween LocalMoveZ(Transform& target, float end, double duration);
Tween Move(Transform& target, Vector3 end, double duration);
Tween MoveX(Transform& target, float end, double duration);
Tween MoveY(Transform& target, float end, double duration);
Tween MoveZ(Transform& target, float end, double duration);

Tween Scale(Transform& target, Vector3 end, double duration);
Tween Scale(Transform& target, float end, double duration);

Tween Fade(ui::Graphic& target, float alpha, double duration);

// Sets the slider's value as code would, so its value-changed event fires.
Tween SliderValue(ui::Slider& target, float end, double duration);

// Types text onto the end of what the label holds when the tween starts, one visible
// character at a time (linear unless another ease is set). Rich-text tags appear whole
// and are closed while their content is still being typed.
Tween Typewriter(ui::Text& target, std::string text, double duration);

}  // namespace engine::tween
