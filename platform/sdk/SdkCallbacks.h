#pragma once
// The SDK stand-ins answer as the real SDKs' continuations do: on the main thread,
// in a later frame. Queued calls run in the order queued, before the game's own
// updates; an engine reset drops those still waiting.

#include <functional>

namespace engine::sdk {

// Runs fn in a later frame, once at least realSeconds of the engine's real time
// have passed (0: the next frame).
void Later(std::function<void()> fn, double realSeconds = 0);

}  // namespace engine::sdk
