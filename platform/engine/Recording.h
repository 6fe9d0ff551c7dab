#pragma once
// Whether the engine's recorders keep what they record: the audio log, the animators'
// trigger logs, logged lines, opened links, resource misses and the store stand-in's
// calls. Tests read them and switch recording on; an app leaves it off, so a game
// left running for days keeps no growing logs (log lines still go to stderr).

namespace engine {

struct Recording {
  static bool On();
  static void SetOn(bool on);
};

}  // namespace engine
