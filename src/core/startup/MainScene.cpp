// The "Main" scene: the main camera, the field with the hero, and the UI root
// with its views.

#include <string_view>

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

constexpr std::string_view Slot(ViewType slot) { return engine::EnumToName(slot); }

// The views under the UI root by template name, in drawing order: the panel
// divider under the lower panels, the top bar, the bars and the monster strip over
// them, the task card, the floating overlay over the bars, and the dialog layer above the
// small-game window and the full-screen layer, whose pages open dialogs.
constexpr std::string_view kMainViews[] = {
    views::kCutApartView,
    Slot(ViewType::BuildingsView),
    Slot(ViewType::BuffsView),
    Slot(ViewType::MatchOffView),
    Slot(ViewType::RolesView),
    Slot(ViewType::AchievementsView),
    Slot(ViewType::ActivityView),
    Slot(ViewType::DailyRewardsView),
    Slot(ViewType::SettingsView),
    Slot(ViewType::PhilanthropistView),
    Slot(ViewType::TopButtonBarView),
    Slot(ViewType::BaseBarView),
    Slot(ViewType::MonstersView),
    Slot(ViewType::ButtonBarView),
    views::kButtonBarLeftView,
    Slot(ViewType::NoviceGuideView),
    Slot(ViewType::FloatingView),
    Slot(ViewType::SmallGameView),
    Slot(ViewType::FullView),
    Slot(ViewType::TipsView),
};

// The UI stands nearer the camera than any body of the field, so the lower panels cover
// the world; above the ground line it holds only bars and labels, and the field shows.
constexpr float kUiPlaneDistance = 1;

}  // namespace

engine::GameObject* CreateUIRootCanvas(engine::GameObject* camera) {
  engine::GameObject* root = engine::ui::CreateCanvas("UIControl");
  auto* canvas = root->GetComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->planeDistance = kUiPlaneDistance;
  canvas->SetWorldCamera(camera);
  return root;
}

void BuildMainScene() {
  engine::GameObject* cameraObject = engine::GameObject::Create(engine::Camera::kMainCameraName);
  cameraObject->AddComponent<engine::Camera>();

  engine::GameObject* root = CreateUIRootCanvas(cameraObject);
  world::BuildMainField(cameraObject, root);
  for (std::string_view name : kMainViews)
    if (const engine::ObjectBuilder* view = engine::Resources::LoadTemplate(views::ViewTemplatePath(name)))
      engine::Instantiate(*view, root);
  root->AddComponent<UIControl>();
}

}  // namespace startup
