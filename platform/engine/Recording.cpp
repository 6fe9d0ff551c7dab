/*
 * Keeps one process-wide switch, off until SetOn turns it on.
 */
#include "platform/engine/Recording.h"

namespace engine {

namespace {

bool recording = false;

}  // namespace

bool Recording::On() { return recording; }

void Recording::SetOn(bool on) { recording = on; }

}  // namespace engine
