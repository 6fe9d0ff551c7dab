/*
 * Scales its object once so the picture covers the camera's view, and leaves the scale alone if a
 * size is missing or zero.
 */
#include "arcade/fifteen/BackgroundScaling.h"

#include "platform/engine/Camera.h"
#include "platform/physics/Collider2D.h"

void BackgroundScaling::Start() {
  const engine::Camera* camera = engine::Camera::main();
  const auto* picture = background ? background->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!camera || !picture || picture->size.x <= 0 || picture->size.y <= 0 || camera->screenSize.y <= 0) return;
  // orthographicSize is half the view's height: 5 gives 10, and at aspect 2 a 4 by 5 picture is
  // scaled by 5 and 2.
  const float height = 2 * camera->orthographicSize;
  const float aspect = camera->screenSize.x / camera->screenSize.y;
  transform().localScale = {height * aspect / picture->size.x, height / picture->size.y, 1};
}
