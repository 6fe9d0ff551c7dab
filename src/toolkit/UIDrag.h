#pragma once
// A panel that the player drags sideways and that springs back into its visible
// area after the drag: while the content's right edge lies left of the visible
// right edge it moves right, while its left edge lies right of the visible left
// edge it moves left, 6 units a frame. The corner markers come with the template.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class UIDrag : public engine::Component,
               public engine::ui::IBeginDragHandler,
               public engine::ui::IDragHandler,
               public engine::ui::IEndDragHandler {
 public:
  // The whole app's frame rate once a draggable panel has run.
  static constexpr int kTargetFrameRate = 45;
  static constexpr float kSpringStep = 6;

  void Start() override;
  void Update() override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  // Corner markers of the draggable content and of the visible area.
  engine::Handle<engine::GameObject> battleLeftUp, battleLeftDown, battleRightUp, battleRightDown;
  engine::Handle<engine::GameObject> showLeftUp, showLeftDown, showRightUp, showRightDown;
  // The spring-back is running.
  bool isDown = false;
  // Keep the grab offset while dragging.
  bool m_isPrecision = false;
  engine::Vector3 m_offset;
  engine::ui::RectTransform* m_rt = nullptr;

 private:
  // Moves the panel to the pointer's world point on its plane, keeping the offset.
  void Follow(const engine::ui::PointerEventData& data);
  bool PointerOnPlane(const engine::ui::PointerEventData& data, engine::Vector3& world) const;
};
