#pragma once
// The typing of the story views' texts: the text appears letter by letter after
// what the label holds already (rich-text tags whole), at an even pace, and the
// finished tween stays until killed.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

namespace views {

// Types text into the label of object in seconds; typed runs when it is complete.
// Nothing happens when object has no label.
void TypeText(engine::GameObject* object, std::string text, double seconds, std::function<void()> typed);

}  // namespace views
