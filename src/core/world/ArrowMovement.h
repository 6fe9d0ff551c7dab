#pragma once
// A UI column of arrows, one per 25 units of its height, with a highlight that
// climbs from the bottom arrow to the second from the top and starts again, and a
// step that alternately drops the first arrow and adds one at the end.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

class ArrowMovement : public engine::Component {
 public:
  static constexpr float kArrowHeight = 25;
  static constexpr float kHighlightScale = 1.5f;

  void Start() override;
  // The highlight one arrow up; from position 1 it returns to the bottom.
  void AutoScale();
  // One grow-or-shrink step.
  void AutoMove();
  const std::vector<engine::Handle<engine::GameObject>>& GetList() const { return m_List; }
  int GetIdx() const { return m_idx; }

  std::vector<engine::Handle<engine::GameObject>> m_List;
  int m_Count = 0;
  engine::Handle<engine::GameObject> m_Image;
  int m_idx = 0;
  const engine::Sprite* m_Arrow1 = nullptr;
  const engine::Sprite* m_Arrow2 = nullptr;

 private:
  void AddArrow();
};
