#include "core/world/ItemControl.h"

#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Input.h"
#include "smallgames/core/MainScreenCalls.h"

namespace {

// The mimic under the pointer gets the tap.
void TapMimic() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = engine::DeviceInput::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
  if (!hit || !hit.collider->gameObject().CompareTag("Mimic")) return;
  if (SceneControl* scene = GameControl::Instance->GetSceneControl()) scene->DelMimic(hit.collider->gameObject().name());
}

}  // namespace

// A tap on the field: a press of the pointer that no UI element takes. The press is
// asked first, so the UI is hit-tested only in the frame of a press.
void ItemControl::Update() {
  if (!GameControl::Instance || !engine::DeviceInput::GetMouseButtonDown(0)) return;
  if (engine::ui::Input::IsPointerOverUI()) return;
  TapMimic();
  if (UserControl* user = UserControl::Instance; user && user->SData)
    user->SData->AddStatistics(StatisticType::ClickNum, 1);
  if (GameControl::Instance) smallgames::OnClickAll(kTapCharge);
}
