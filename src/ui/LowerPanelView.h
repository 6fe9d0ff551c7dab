#pragma once
// A panel of the lower screen area. The UI root's panel switch shows one of them
// at a time and relies on nothing else of a panel than Show.

#include "platform/engine/Component.h"

class LowerPanelView : public engine::Component {
 public:
  virtual void Show(bool active) = 0;
};
