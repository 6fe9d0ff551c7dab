/*
 * Moves a panel with the pointer and, after release, steps it back until its content reaches the
 * edges of the visible area. The three drag handlers share Follow, which projects the pointer onto
 * the panel's plane, while isDown passes control between them and Update. Start has to fetch m_rt
 * first, since without it the projection fails and the panel does not follow.
 */
#include "toolkit/UIDrag.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

float WorldX(const engine::Handle<engine::GameObject>& marker) {
  return marker ? marker->transform().position().x : 0.0f;
}

// The camera the panel's canvas is seen through; null for an overlay canvas.
const engine::Camera* PressCamera(const engine::GameObject& panel) {
  for (const engine::GameObject* o = &panel; o; o = o->parent())
    if (auto* canvas = o->GetComponent<engine::ui::Canvas>()) return canvas->rootCanvas()->camera();
  // Reached when no ancestor, nor the panel itself, carries a canvas.
  return nullptr;
}

}  // namespace

void UIDrag::Start() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  m_rt = engine::ui::GetRectTransform(&gameObject());
  isDown = false;
}

void UIDrag::Update() {
  if (!isDown) return;
  engine::Transform& t = transform();
  // One correction a frame, right edge first. A right edge 15 units short is 9, then 3 short, and
  // the third step ends 3 units past the mark.
  if (WorldX(battleRightUp) < WorldX(showRightUp))
    t.SetPosition(t.position() + engine::Vector3{kSpringStep, 0, 0});
  else if (WorldX(battleLeftUp) > WorldX(showLeftUp))
    t.SetPosition(t.position() - engine::Vector3{kSpringStep, 0, 0});
}

void UIDrag::OnBeginDrag(engine::ui::PointerEventData& data) {
  isDown = false;
  engine::Vector3 world;
  // Measured before Follow moves the panel, so the grabbed point stays under the pointer; with a
  // zero offset the panel's own position jumps to the pointer.
  m_offset = m_isPrecision && PointerOnPlane(data, world) ? transform().position() - world : engine::Vector3{};
  Follow(data);
}

void UIDrag::OnDrag(engine::ui::PointerEventData& data) { Follow(data); }

void UIDrag::OnEndDrag(engine::ui::PointerEventData& data) {
  Follow(data);
  isDown = true;
}

bool UIDrag::PointerOnPlane(const engine::ui::PointerEventData& data, engine::Vector3& world) const {
  return m_rt && engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*m_rt, data.position,
                                                                                     PressCamera(gameObject()), world);
}

void UIDrag::Follow(const engine::ui::PointerEventData& data) {
  engine::Vector3 world;
  if (PointerOnPlane(data, world)) transform().SetPosition(world + m_offset);
}
