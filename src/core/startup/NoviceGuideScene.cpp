// The tutorial scene "NoviceGuide": the main camera, the village field with the
// hero, and the UI root with the layers the story needs: the floating overlay
// for the kills' gold, the full-screen layer with the story and the dialog layer.

#include <string_view>

#include "core/startup/GameScenes.h"
#include "core/world/NoviceField.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "ui/UIControl.h"
#include "ui/ViewTemplates.h"

namespace startup {

namespace {

constexpr ViewType kNoviceGuideViews[] = {ViewType::FloatingView, ViewType::FullView, ViewType::TipsView};

}  // namespace

void BuildNoviceGuideScene() {
  engine::GameObject* cameraObject = engine::GameObject::Create(engine::Camera::kMainCameraName);
  cameraObject->AddComponent<engine::Camera>();
  world::BuildNoviceField(cameraObject);
  engine::GameObject* root = CreateUIRootCanvas(cameraObject);
  for (ViewType slot : kNoviceGuideViews)
    if (const engine::ObjectBuilder* view = engine::Resources::LoadTemplate(views::ViewTemplatePath(slot)))
      engine::Instantiate(*view, root);
  root->AddComponent<UIControl>();
}

}  // namespace startup
