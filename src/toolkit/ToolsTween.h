#pragma once
// The tween presets the views share: the rise and pop of floating numbers, pulses,
// blinking images, and completing an object's moves and scales at once.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ToolsTween {
 public:
  // The rise of a floating number: scale 0 and local position startPos, then over
  // 1 s a move to endPos (out-expo) with a bounce of the scale to 1; when the move
  // ends, go's image and the text of its child "Text" fade out over 1 s. Removing
  // the object is the caller's business.
  static void TweenMove(engine::GameObject* go, engine::Vector3 startPos, engine::Vector3 endPos);
  // Local scale startScale, tweened to endScale over timer seconds (in-out-cubic),
  // loops times; -1 loops for ever, each loop from startScale again.
  static void TweenScale(engine::GameObject* go, engine::Vector3 startScale, engine::Vector3 endScale, int loops,
                         float timer);
  // go's image fades to startFade, then to endFade, timer seconds each; the pair
  // runs loops times (-1: for ever).
  static void TweenFade(engine::GameObject* go, float startFade, float endFade, int loops, float timer);
  // Completes the moves and scales of go's transform now, running what follows
  // them; fades of its image or text go on.
  static void TweenKill(engine::GameObject* go);
};
