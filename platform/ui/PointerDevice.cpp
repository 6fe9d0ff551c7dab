/*
 * Turns raw press, move and release positions into handler calls, keeping one static PressState
 * between them. Press records who takes the press and who could take a drag; Move starts the drag
 * once the pointer has gone far enough; Release sends up, then a click if still due, then the
 * drag's end, and clears the state. Move and Release do nothing without a press, while Scroll
 * plays a whole drag at once with its own data.
 */
#include "platform/ui/PointerDevice.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventDelivery.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

namespace {

struct PressState {
  bool pressed = false;
  bool dragging = false;
  // Set when a press hits something and cleared when a drag begins, so a drag does not end in a
  // click.
  bool eligibleForClick = false;
  Handle<GameObject> press;  // what took the press (its down handler, else its click handler)
  Handle<GameObject> drag;   // the drag handler above the pressed object
  PointerEventData data;
};

PressState& State() {
  static PressState state;
  return state;
}

GameObject* TopmostAt(Vector2 screen) {
  auto hits = Input::RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Goes to whatever took the press, wherever the pointer is now, and to nobody once that object is
// destroyed or has lost the press to a drag.
void SendPointerUp(PressState& s) {
  if (GameObject* press = s.press.get())
    ExecuteHierarchy<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
}

void BeginDrag(PressState& s) {
  s.dragging = true;
  s.eligibleForClick = false;
  ExecuteHierarchy<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
  // An object that took both press and drag keeps the press and gets its pointer up at release.
  if (s.press.get() != s.drag.get()) {  // the drag takes the pointer over from the press
    SendPointerUp(s);
    s.press.reset();
  }
}

void DragBy(GameObject* target, PointerEventData& data) {
  ExecuteHierarchy<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

}  // namespace

void PointerDevice::Press(Vector2 screen) {
  PressState& s = State();
  s = {};
  s.pressed = true;
  s.data = {screen, {}, screen};
  GameObject* hit = TopmostAt(screen);
  if (!hit) return;
  s.eligibleForClick = true;
  if (GameObject* drag = HandlerObject<IDragHandler>(hit)) s.drag = drag->handle();
  if (GameObject* down = HandlerObject<IPointerDownHandler>(hit)) {
    s.press = down->handle();
    ExecuteHierarchy<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
  } else if (GameObject* click = HandlerObject<IPointerClickHandler>(hit)) {
    s.press = click->handle();
  }
}

void PointerDevice::Move(Vector2 screen) {
  PressState& s = State();
  if (!s.pressed) return;
  s.data.delta = screen - s.data.position;
  s.data.position = screen;
  if (!s.drag) return;
  if (!s.dragging) {
    if (Distance(screen, s.data.pressPosition) < kDragThreshold) return;
    s.data.delta = screen - s.data.pressPosition;  // the content follows the pointer from the press on
    BeginDrag(s);
  }
  // Fetched again because a begin handler may have destroyed the object.
  if (GameObject* drag = s.drag.get()) DragBy(drag, s.data);
}

void PointerDevice::Release(Vector2 screen) {
  PressState& s = State();
  if (!s.pressed) return;
  // A release elsewhere counts as a move first, so a jump beyond the threshold becomes a drag
  // instead of a click.
  if (!(screen == s.data.position)) Move(screen);
  s.data.delta = {};
  SendPointerUp(s);
  // Looked up after the up handlers ran, so the click sees any change they made to the UI.
  GameObject* over = TopmostAt(screen);
  GameObject* clickTarget = over ? HandlerObject<IPointerClickHandler>(over) : nullptr;
  GameObject* press = s.press.get();
  // The object that took the press must also be the click handler found under the release; a press
  // taken by a child's down handler gives its parent no click.
  if (s.eligibleForClick && press && press == clickTarget && press->activeInHierarchy())
    ExecuteHierarchy<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
  if (s.dragging)
    if (GameObject* drag = s.drag.get())
      ExecuteHierarchy<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
  s = {};
}

void PointerDevice::Scroll(Vector2 screen, Vector2 delta) {
  GameObject* hit = TopmostAt(screen);
  GameObject* drag = hit ? HandlerObject<IDragHandler>(hit) : nullptr;
  if (!drag) return;
  Handle<GameObject> alive = drag->handle();
  // Separate from the press state, so scrolling leaves a held press alone. Scrolling by (0, 40) at
  // (200, 300) begins there, drags to (200, 340) and ends there.
  PointerEventData data{screen, {}, screen};
  ExecuteHierarchy<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  data.delta = delta;
  data.position = screen + delta;
  if (alive) DragBy(alive.get(), data);
  data.delta = {};
  if (alive) ExecuteHierarchy<IEndDragHandler>(alive.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

bool PointerDevice::isPressed() { return State().pressed; }

}  // namespace engine::ui
