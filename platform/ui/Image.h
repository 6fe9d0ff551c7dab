#pragma once
// An image: a sprite drawn in its rect transform, tinted by its colour. The fill
// amount (0..1) is the drawn share of a filled image. Switching the component off
// (SetEnabled(false)) hides the image and stops it taking pointer rays.

#include "platform/engine/Resources.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  float fillAmount = 1;
};

}  // namespace engine::ui
