#pragma once
// A mask: the children of its object are seen only inside its rectangle. The mask's own
// graphic is drawn unless showMaskGraphic is off. (A scroll view clips its content to
// its viewport the same way without a mask.)

#include "platform/engine/Component.h"

namespace engine::ui {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
