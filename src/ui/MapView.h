#pragma once
// A minimap: monster icons appear at random inside the corners' square and walk to
// the base in 15 s, where they vanish; a danger sign can blink over it. Nothing in
// the game adds monsters to it yet, so no scene places one.

#include <utility>

#include "config/MonsterInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class MapView : public engine::Component {
 public:
  static constexpr double kWalkSeconds = 15;

  // Finds the children, hides the icon template and derives the ranges from the corners.
  void Start() override;

  void AddMonster(const MonsterInfo& info);
  void ShowTipsDanger(bool state);

  engine::Handle<engine::GameObject> m_View, m_Base, m_Item, m_TipsDanger, m_Panel;
  engine::Vector2 topLeft{200, 200};
  engine::Vector2 topRight{-200, 200};
  engine::Vector2 BottomLeft{-200, -200};
  std::pair<float, float> x;
  std::pair<float, float> y;
};
