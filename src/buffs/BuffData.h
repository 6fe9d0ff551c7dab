#pragma once
#include "core/state/InfoState.h"

// The player's saved record of one buff: N locked, U unlocked and for sale, B bought.
struct BuffData {
  InfoState S = InfoState::N;

  InfoState GetState() const { return S; }
  // Stores a new state; a buff that becomes U is listed in the buff shop of the
  // scene's UI root, when there is one, unless its row is Special (a scene
  // without the shop lists it at the next load of "Main"). Raises no event and
  // saves nothing: callers do that.
  void SetState(int id, InfoState state);
};
