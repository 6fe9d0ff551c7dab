// The "Main" scene: the main camera, the field with the hero, and the UI root
// with its views.

#include "core/startup/GameScenes.h"
#include "core/world/MainField.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/UIControl.h"
#include "ui/ViewTemplates.h"

namespace startup {

namespace {

// The views under the UI root, in drawing order: the dialog layer above the
// small-game window and the full-screen layer, whose pages open dialogs.
constexpr ViewType kMainViews[] = {
    ViewType::ActivityView,
    ViewType::SmallGameView,
    ViewType::FullView,
    ViewType::TipsView,
};

}  // namespace

void BuildMainScene() {
  engine::GameObject* cameraObject = engine::GameObject::Create(engine::Camera::kMainCameraName);
  cameraObject->AddComponent<engine::Camera>();

  engine::GameObject* root = engine::ui::CreateCanvas("UIControl");
  auto* canvas = root->GetComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->SetWorldCamera(cameraObject);
  world::BuildMainField(cameraObject, root);
  for (ViewType slot : kMainViews)
    if (const engine::ObjectBuilder* view = engine::Resources::LoadTemplate(views::ViewTemplatePath(slot)))
      engine::Instantiate(*view, root);
  root->AddComponent<UIControl>();
}

}  // namespace startup
