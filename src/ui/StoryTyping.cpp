/*
 * Starts a linear typewriter tween on an object's text label.
 */
#include "ui/StoryTyping.h"

#include <utility>

#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace views {

void TypeText(engine::GameObject* object, std::string text, double seconds, std::function<void()> typed) {
  auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  // typed is dropped uncalled here, so callers cannot count on it when the label may be missing.
  if (!label) return;
  engine::tween::Typewriter(*label, std::move(text), seconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetAutoKill(false)
      .OnComplete(std::move(typed));
}

}  // namespace views
