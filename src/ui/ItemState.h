#pragma once
// One node of the monster talent panel: its object, its state and the widgets
// that show it (the frame, the level badge, the raise marker and, for a card node,
// the card progress).

#include "platform/base/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// A talent node's state: N made, U its monster still locked (no badge), L at the
// last level of its table, C the next level not affordable yet, OK raisable now.
#define ITEM_STATE_S(X) \
  X(N, 0)               \
  X(U, 1)               \
  X(L, 2)               \
  X(C, 3)               \
  X(OK, 4)
ENGINE_ENUM(S, ITEM_STATE_S)

struct ItemState {
  engine::Handle<engine::GameObject> go;
  S s = S::N;
  engine::Handle<engine::ui::Image> Background;
  engine::Handle<engine::ui::Image> Outline;
  engine::Handle<engine::GameObject> Level;
  engine::Handle<engine::ui::Text> LevelText;
  engine::Handle<engine::GameObject> ImageLvUp;
  engine::Handle<engine::ui::Slider> Bar;
};
