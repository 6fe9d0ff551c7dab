#pragma once
// The overlay's two animations: while its animator plays "GameOverlayShow" the
// overlay's picture fades in over the screen, while it plays "GameOverlayHide" it
// fades out. The scene opens covered, and the first row's build uncovers it.

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

class OverlayFade : public engine::Component {
 public:
  static constexpr const char* kShow = "GameOverlayShow";
  static constexpr const char* kHide = "GameOverlayHide";
  static constexpr double kFadeSeconds = 0.5;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ui::Image> picture;

  // The animator's controller: the overlay shown first, then either state on request.
  static std::shared_ptr<const engine::AnimatorController> Controller();

  void LateUpdate() override;
};
