// World positions onto the floating overlay.

#include "platform/ui/Canvas.h"
#include "toolkit/CTUtils.h"
#include "toolkit/ToolsManager.h"
#include "ui/UIControl.h"

// Takes a world position, whatever the parameter's name says, and goes by way of the screen into
// the local space of the floating view's rectangle. Without that view the result is a default
// vector, which a caller cannot tell from a real position.
engine::Vector2 ToolsManager::WorldPointToUILocalPoint(engine::Vector3 mousePos, engine::ui::Canvas* canvas) {
  engine::GameObject* overlay = UIControl::Instance ? UIControl::Instance->GetViewObject(ViewType::FloatingView) : nullptr;
  const engine::ui::RectTransform* rect = engine::ui::GetRectTransform(overlay);
  if (!rect) return {};
  // Both conversions must use the same camera, or the screen point would be read back differently;
  // without a canvas both get null.
  const engine::Camera* camera = canvas ? canvas->camera() : nullptr;
  return CTUtils::Screen2UI(CTUtils::World2Screen(mousePos, camera), rect, camera);
}
