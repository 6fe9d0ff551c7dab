/*
 * Turns paths and screen points into calls on UI handlers. Most pointer calls look the target up,
 * build event data at the centre of its rectangle and hand it to ExecuteHierarchy, while enter and
 * exit walk the parent chain themselves. Drag progress and the hovered objects live in one static
 * PointerState, so BeginDrag comes before Drag and EndDrag, and PointerExit reaches just what an
 * earlier PointerEnter recorded. Widget calls send no pointer events and set the value directly.
 * RaycastAll gathers hits canvas by canvas, and ClickAt feeds the first one to Click.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <utility>

#include "platform/engine/DeviceInput.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventDelivery.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine::ui {

namespace {

// One pointer: where the current drag is, and what it hovers.
struct PointerState {
  PointerEventData drag;
  std::vector<Handle<GameObject>> hovered;
};

PointerState& Pointer() {
  static PointerState state;
  return state;
}

Canvas* CanvasOf(GameObject& object) {
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

// The screen point at the centre of the object's rectangle.
Vector2 ScreenPointOf(GameObject& object) {
  auto* rt = GetRectTransform(&object);
  Canvas* canvas = CanvasOf(object);
  // An object without a rectangle or a canvas gets (0, 0); its event is still delivered.
  if (!rt || !canvas) return {};
  Vector2 c = rt->worldRect().center();
  return canvas->WorldToScreen({c.x, c.y, 0});
}

PointerEventData EventAt(GameObject& object) {
  Vector2 p = ScreenPointOf(object);
  return {p, {}, p};
}

// The target and its parents, innermost first.
std::vector<Handle<GameObject>> Chain(GameObject& target) {
  std::vector<Handle<GameObject>> chain;
  for (GameObject* o = &target; o; o = o->parent()) chain.push_back(o->handle());
  return chain;
}

bool IsHovered(const Handle<GameObject>& object) {
  auto& hovered = Pointer().hovered;
  return std::find(hovered.begin(), hovered.end(), object) != hovered.end();
}

// Looks on the named object alone: unlike a pointer event, a path to a slider's child does not
// reach the slider.
template <class T>
T* WidgetAt(std::string_view path) {
  GameObject* object = GameObject::Find(path);
  T* widget = object ? object->GetComponent<T>() : nullptr;
  return widget && widget->IsInteractable() ? widget : nullptr;
}

// True when a ray target of the object's covers the point.
bool TakesRay(const GameObject& object, Vector3 point) {
  // The first active ray-target graphic decides; further ones share the same rectangle, so they
  // could not change the answer.
  for (const auto& c : object.components()) {
    const auto* g = ComponentCast<Graphic>(c.get());
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    const RectTransform* rt = GetRectTransform(&object);
    return rt && rt->worldRect().Contains({point.x, point.y});
  }
  return false;
}

// Visits an object before its children, and siblings in order, so hits come out back to front. A
// parent that misses the point still has its children tested unless it clips, since they may reach
// outside it.
void CollectHits(GameObject& object, Vector3 point, std::vector<GameObject*>& hits) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (TakesRay(object, point)) hits.push_back(&object);
  // What is clipped away where the point is (a list's rows scrolled out of its
  // viewport) is not seen there, so it takes no tap.
  const RectTransform* rt = GetRectTransform(&object);
  if (rt && !rt->worldRect().Contains({point.x, point.y}) && ClipsChildren(object)) return;
  for (const auto& child : object.children()) CollectHits(*child, point, hits);
}

}  // namespace

bool Input::Click(std::string_view path) { return Click(GameObject::Find(path)); }

bool Input::Click(GameObject* target) {
  if (!target || !target->activeInHierarchy()) return false;
  // Down and up handlers may destroy or hide the target, so it is checked again before the click;
  // a tap cut short that way answers false.
  Handle<GameObject> alive = target->handle();
  PointerEventData data = EventAt(*target);
  ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (alive) ExecuteHierarchy<IPointerUpHandler>(alive.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (!alive || !alive->activeInHierarchy()) return false;
  return ExecuteHierarchy<IPointerClickHandler>(alive.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

bool Input::PointerDown(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  PointerEventData data = EventAt(*target);
  return ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

bool Input::PointerUp(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  PointerEventData data = EventAt(*target);
  return ExecuteHierarchy<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

bool Input::PointerEnter(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  PointerEventData data = EventAt(*target);
  std::erase_if(Pointer().hovered, [](const Handle<GameObject>& o) { return !o; });
  for (auto& object : Chain(*target)) {
    // Objects already hovered get no second enter: entering A and then B under one panel enters
    // the panel once.
    if (!object || IsHovered(object)) continue;
    // Recorded before its handlers run, so an enter injected by one of them does not reach this
    // object again.
    Pointer().hovered.push_back(object);
    for (auto& [alive, h] : HandlersOn<IPointerEnterHandler>(*object))
      if (alive) h->OnPointerEnter(data);
  }
  return true;
}

bool Input::PointerExit(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  PointerEventData data = EventAt(*target);
  for (auto& object : Chain(*target)) {
    if (!object || !IsHovered(object)) continue;
    std::erase(Pointer().hovered, object);
    for (auto& [alive, h] : HandlersOn<IPointerExitHandler>(*object))
      if (alive) h->OnPointerExit(data);
  }
  std::erase_if(Pointer().hovered, [](const Handle<GameObject>& o) { return !o; });
  return true;
}

bool Input::BeginDrag(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  Pointer().drag = EventAt(*target);
  return ExecuteHierarchy<IBeginDragHandler>(target, [](IBeginDragHandler& h) { h.OnBeginDrag(Pointer().drag); });
}

bool Input::Drag(std::string_view path, Vector2 delta) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  PointerEventData& drag = Pointer().drag;
  drag.delta = delta;
  // Moves add up: from a begin at (100, 200), deltas (10, 0) and (5, -3) give position (115, 197).
  drag.position = drag.position + delta;
  return ExecuteHierarchy<IDragHandler>(target, [](IDragHandler& h) { h.OnDrag(Pointer().drag); });
}

bool Input::EndDrag(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) return false;
  Pointer().drag.delta = {};
  return ExecuteHierarchy<IEndDragHandler>(target, [](IEndDragHandler& h) { h.OnEndDrag(Pointer().drag); });
}

bool Input::SetSliderValue(std::string_view path, float value) {
  auto* slider = WidgetAt<Slider>(path);
  if (slider) slider->SetValue(value);
  return slider != nullptr;
}

bool Input::SelectOption(std::string_view path, int index) {
  auto* dropdown = WidgetAt<Dropdown>(path);
  if (dropdown) dropdown->SetValue(index);
  return dropdown != nullptr;
}

bool Input::EnterText(std::string_view path, const std::string& text) {
  auto* field = WidgetAt<InputField>(path);
  if (!field) return false;
  // Listeners of onValueChanged may destroy the field.
  Handle<InputField> alive = MakeHandle(field);
  field->SetText(text);
  if (alive) {
    // Read back after SetText, so a correction made by a listener is what gets reported; the copy
    // stays the same if an onEndEdit listener changes the text. The edit ends even when the text
    // was unchanged.
    std::string ended = field->text();
    field->onEndEdit.Invoke(ended);
  }
  return true;
}

std::vector<GameObject*> Input::RaycastAll(Vector2 screenPoint) {
  std::vector<Canvas*> roots;
  // Nested canvases are left out because the walk from their root reaches them; listing them would
  // report their objects twice.
  for (Canvas* c : Canvas::EnabledCanvases())
    if (c->renderMode != RenderMode::WorldSpace && c->isRootCanvas()) roots.push_back(c);
  // Stable, so canvases of equal sorting order keep the order in which they were enabled.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  std::vector<GameObject*> all;
  for (Canvas* root : roots) {
    std::vector<GameObject*> hits;  // in drawing order: the last drawn is on top
    CollectHits(root->gameObject(), root->ScreenToWorld(screenPoint), hits);
    all.insert(all.end(), hits.rbegin(), hits.rend());
  }
  return all;
}

std::vector<GameObject*> Input::RaycastAtPointer() { return RaycastAll(DeviceInput::mousePosition()); }

bool Input::ClickAt(Vector2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  // The handlers receive the centre of the hit object as the position, since Click builds its own
  // event data.
  return !hits.empty() && Click(hits.front());
}

}  // namespace engine::ui
