/*
 * Builds the scene entirely in code: each step creates objects, adds components and fills in the
 * fields they need before play begins. The figure comes before the game flow and the camera
 * because both keep a handle to it. Panels are described as tables of paths, widget kinds and
 * rectangles, then looked up by the same paths to bind their buttons. A press runs from the button
 * to the click sound and on to a UIManager method, which passes game actions to the managers.
 */
#include "arcade/tessmove/TessmoveScene.h"

#include <functional>
#include <memory>

#include "arcade/common/SceneResources.h"
#include "arcade/tessmove/CameraController.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/SoundManager.h"
#include "arcade/tessmove/TessmoveTemplates.h"
#include "arcade/tessmove/UIManager.h"
#include "arcade/tessmove/Utilities.h"
#include "core/startup/SceneWidgets.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Tessmove {

namespace {

using engine::GameObject;
using engine::Vector3;
using views::Look;
using views::Widget;

constexpr const char* kArt = "Games/Tessmove/";

// Each caption holds its Simplified Chinese, Traditional Chinese and English text in that order,
// parted by backticks. A new caption needs the same three parts.
constexpr const char* kPlay = "开始`開始`Play";
constexpr const char* kHint =
    "滑动屏幕推动方块，填满一行或一列得到碎片`滑動螢幕推動方塊，填滿一行或一列得到碎片`Swipe to push the boxes; fill a row or "
    "a column for fragments";
constexpr const char* kMusic = "音乐`音樂`Music";
constexpr const char* kSound = "音效`音效`Sound";
constexpr const char* kLeave = "返回`返回`Back";
constexpr const char* kReset = "重来`重來`Restart";
constexpr const char* kHome = "主页`主頁`Home";
constexpr const char* kResume = "继续`繼續`Resume";
constexpr const char* kQuit = "退出`退出`Quit";

constexpr engine::Color kSky{0.1f, 0.11f, 0.16f, 1};

// The board lies around the origin; the figure stands on its middle cell, a cell's
// spacing above the board like the boxes.
constexpr Vector3 kFigureAt{0, 1, 0};
// Slightly smaller than a box (0.9) on cells one unit apart, so the figure on its cell leaves a
// gap of 0.15 to a box on the next one: 1 - 0.4 - 0.45.
constexpr Vector3 kFigureSize{0.8f, 0.8f, 0.8f};
// The touch plane: under the board and well past it, though not under the whole view.
constexpr Vector3 kTouchPlaneAt{0, -0.5f, 0};
// Centred on the origin, 12 units reach 6 to each side. The top lies at -0.5 + 0.05 = -0.45, so
// the plane stays clear of the thin cells above it.
constexpr Vector3 kTouchPlaneSize{12, 0.1f, 12};
// The camera looks down on the board's middle at 60 degrees from 15 units away.
constexpr Vector3 kCameraTurn{60, 0, 0};
// Derived from the turn: height 15 * sin 60 = 12.990381 and distance back 15 * cos 60 = 7.5. A
// change of angle or distance has to change both numbers, or the view no longer centres on the
// origin.
constexpr Vector3 kCameraAt{0, 12.990381f, -7.5f};
constexpr float kCameraSize = 7;
constexpr double kPanelSeconds = 0.25;

// One row of the sound table. The pointer to member names the field of the player that the clip
// goes into, so a single loop can fill them all.
struct Clip {
  const char* name;
  double seconds;
  SoundManager::Sound SoundManager::*sound;
};
// Holds a row for each sound the player declares. BuildSound assigns clips from this table alone,
// so a sound added to SoundManager needs a row here to get one.
constexpr Clip kClips[] = {
    {"background", 30, &SoundManager::background}, {"button", 0.2, &SoundManager::button},
    {"coin", 0.4, &SoundManager::coin},             {"gameOver", 1.2, &SoundManager::gameOver},
    {"tick", 0.1, &SoundManager::tick},             {"rewarded", 1.0, &SoundManager::rewarded},
    {"unlock", 0.5, &SoundManager::unlock},         {"getPoint", 0.4, &SoundManager::getPoint},
    {"destroyBox", 0.5, &SoundManager::destroyBox}, {"getMegaPoint", 0.6, &SoundManager::getMegaPoint},
    {"pushingBoxes", 0.3, &SoundManager::pushingBoxes},
};

// Every clip is in its field before MakeSources is called; keep the loop ahead of that call.
void BuildSound() {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  for (const Clip& clip : kClips) (sound->*clip.sound).clip = arcade::SceneClip(kArt, clip.name, clip.seconds);
  sound->MakeSources();
}

// Both the figure and the touch plane ask for the layer here, so they share one number whichever
// is built first. The first call finds the name unassigned and gives it to layer 10; later calls
// find it there and change nothing.
int TouchPlaneLayer() {
  if (engine::LayerMask::NameToLayer(kTouchPlaneLayerName) == kTouchPlaneLayer) return kTouchPlaneLayer;
  engine::LayerMask::SetLayerName(kTouchPlaneLayer, kTouchPlaneLayerName);
  return kTouchPlaneLayer;
}

// The kinematic body keeps gravity and collisions from moving the figure, whose position is left
// to code, yet lets the cubes' triggers, which have no body of their own, notice it. The returned
// controller is what the flow and the camera are linked to.
PlayerController* BuildFigure() {
  GameObject* figure = GameObject::Create("Player");
  figure->SetTag(kPlayerTag);
  figure->transform().localPosition = kFigureAt;
  figure->AddComponent<engine::BoxCollider>()->size = kFigureSize;
  auto* body = figure->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->isKinematic = true;
  auto* controller = figure->AddComponent<PlayerController>();
  controller->touchPlaneLayer = TouchPlaneLayer();
  return controller;
}

// An object with a collider and nothing to draw, there for the figure's rays to hit. Its layer
// must be the one given to the controller in BuildFigure, or swipes find no surface.
void BuildTouchPlane() {
  GameObject* plane = GameObject::Create("TouchPlane");
  plane->SetLayer(TouchPlaneLayer());
  plane->transform().localPosition = kTouchPlaneAt;
  plane->AddComponent<engine::BoxCollider>()->size = kTouchPlaneSize;
}

// The templates are handed over as builder functions, not as finished objects, so nothing of the
// board exists until the controller instantiates it.
void BuildFlow(PlayerController& figure) {
  GameObject* object = GameObject::Create("GameManager");
  auto* flow = object->AddComponent<GameManager>();
  flow->playerController = engine::MakeHandle(&figure);
  flow->gridUnitTemplate = BuildGridUnit;
  flow->boxTemplate = BuildBox;
  flow->staticBoxTemplate = BuildStaticBox;
  flow->pointCubeTemplate = BuildPointCube;
  flow->megaPointCube = BuildMegaPointCube;
  // The marker is a real object in the scene from the start; the flow gets only a handle to it.
  GameObject* marker = GameObject::Create("GridPositionVisualization");
  marker->AddComponent<engine::BoxCollider>()->size = kCubeSize;
  flow->gridPositionVisualization = marker->handle();
}

// The camera gets its place and angle before the follow component is added, and that component is
// given the figure's object through a handle.
void BuildCamera(PlayerController& figure) {
  GameObject* object = GameObject::Create(engine::Camera::kMainCameraName);
  object->transform().localPosition = kCameraAt;
  object->transform().localEulerAngles = kCameraTurn;
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kSky;
  object->AddComponent<CameraController>()->playerTransform = figure.gameObject().handle();
}

// A scene control: the button plays the click sound and calls what it stands for.
void Bind(GameObject* control, const engine::Handle<UIManager>& ui, void (UIManager::*step)()) {
  // A missing control or one without a button is passed over silently, so a mistyped path in
  // BuildPanels shows up as a button that does nothing.
  auto* button = control ? control->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  // The listener captures a handle and not a pointer, as it may outlive the manager. If the
  // manager is gone, the click still sounds and the step is skipped.
  button->onClick.AddPersistentListener([ui, step] {
    Utilities::ButtonClickSound();
    if (UIManager* manager = ui.get()) (manager->*step)();
  });
}

// PanelIn and PanelOut each play once for 0.25 seconds and then lead to the looping Shown state.
// The trigger names must match the strings UIManager sets and resets.
std::shared_ptr<const engine::AnimatorController> PanelAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.push_back({"Base",
                                {engine::AnimatorState::Looping("Shown"),
                                 engine::AnimatorState::Once("PanelIn", kPanelSeconds, "Shown"),
                                 engine::AnimatorState::Once("PanelOut", kPanelSeconds, "Shown")},
                                {{"", "PanelIn", {engine::AnimatorCondition::Trigger("PanelIn")}},
                                 {"", "PanelOut", {engine::AnimatorCondition::Trigger("PanelOut")}}}});
  return controller;
}

// A single looping state without transitions, enough to give the score an animator that UIManager
// can pick up on its first frame.
std::shared_ptr<const engine::AnimatorController> IdleAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.push_back({"Base", {engine::AnimatorState::Looping("Idle")}, {}});
  return controller;
}

// The path is relative to the panel and may go several levels down, as in "MenuButtons/BackBtn".
// The panel itself must exist.
GameObject* Child(GameObject* panel, const char* path) { return panel->FindChild(path); }

// Works in three passes: make the panels, bind their buttons, then store the handles in the
// manager. UIManager looks up "Text" and "MenuButtons/BackBtn" in the pause panel by name, so a
// rename here must be made there too.
void BuildPanels(UIManager& ui) {
  GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  GameObject* score = startup::BuildPanel(canvas, "Score", {{"", Widget::Label, {0, 700, 700, 220}}});
  // The text component is sought on the score object itself, the same object whose handle
  // UIManager writes the score through.
  if (auto* text = score->GetComponent<engine::ui::Text>()) text->fontSize = 150;
  score->AddComponent<engine::Animator>()->SetController(IdleAnimation());
  GameObject* start = startup::BuildPanel(canvas, "StartPanel",
                                          {{"Hint", Widget::Label, {0, 520, 960, 160}, kHint},
                                           {"ButtonPlay", Widget::Button, {0, -560, 560, 170}},
                                           {"ButtonPlay/Text", Widget::Label, {}, kPlay}});
  views::Stretch(start);
  // Kept apart from StartPanel because these buttons appear in two views: UIManager shows them
  // with the start view and again when the run is over.
  GameObject* menu = startup::BuildPanel(canvas, "MenuButtons",
                                         {{"ButtonMusic", Widget::Button, {-330, -800, 280, 120}},
                                          {"ButtonMusic/Text", Widget::Label, {}, kMusic},
                                          {"ButtonSound", Widget::Button, {0, -800, 280, 120}},
                                          {"ButtonSound/Text", Widget::Label, {}, kSound},
                                          {"ButtonLeave", Widget::Button, {330, -800, 280, 120}},
                                          {"ButtonLeave/Text", Widget::Label, {}, kLeave}},
                                         {{"ButtonMusic", Look::Quiet}, {"ButtonSound", Look::Quiet}});
  views::Stretch(menu);
  GameObject* reset = startup::BuildPanel(canvas, "ButtonReset",
                                          {{"", Widget::Button, {-360, 860, 300, 120}}, {"Text", Widget::Label, {}, kReset}});
  GameObject* home = startup::BuildPanel(canvas, "ButtonHome",
                                         {{"", Widget::Button, {360, 860, 300, 120}}, {"Text", Widget::Label, {}, kHome}});
  // Serves both as the pause question and as the game-over view. Its Text label has no caption
  // here because UIManager writes one, with the score, each time it opens the panel.
  GameObject* pause = startup::BuildPanel(canvas, "PausePanel",
                                          {{"", Widget::Picture, views::kFullScreen},
                                           {"Text", Widget::Label, {0, 260, 900, 360}},
                                           {"MenuButtons/BackBtn", Widget::Button, {0, -80, 560, 150}},
                                           {"MenuButtons/BackBtn/Text", Widget::Label, {}, kResume},
                                           {"MenuButtons/HomeBtn", Widget::Button, {0, -270, 560, 150}},
                                           {"MenuButtons/HomeBtn/Text", Widget::Label, {}, kQuit},
                                           {"MenuButtons/ResetBtn", Widget::Button, {0, -460, 560, 150}},
                                           {"MenuButtons/ResetBtn/Text", Widget::Label, {}, kReset}},
                                          {{"", Look::Backdrop}, {"MenuButtons/HomeBtn", Look::Quiet}});
  pause->AddComponent<engine::Animator>()->SetController(PanelAnimation());

  // One handle is shared by all the bindings below, each of which copies it into its listener.
  const engine::Handle<UIManager> self = engine::MakeHandle(&ui);
  Bind(Child(start, "ButtonPlay"), self, &UIManager::StartGame);
  Bind(Child(menu, "ButtonMusic"), self, &UIManager::ToggleMusic);
  Bind(Child(menu, "ButtonSound"), self, &UIManager::ToggleSound);
  Bind(Child(menu, "ButtonLeave"), self, &UIManager::HomeBtn);
  // This button and the one inside the pause panel lead to the same step, which closes the panel
  // before restarting and so fits both places.
  Bind(reset, self, &UIManager::ResetBtn);
  Bind(home, self, &UIManager::PauseBtn);  // asks first: the pause panel's question
  Bind(Child(pause, "MenuButtons/BackBtn"), self, &UIManager::BackBtn);
  Bind(Child(pause, "MenuButtons/HomeBtn"), self, &UIManager::HomeBtn);
  Bind(Child(pause, "MenuButtons/ResetBtn"), self, &UIManager::ResetBtn);
  // UIManager shows and hides these objects from its first frame on, so the handles have to be set
  // while the scene is being built.
  ui.mainCanvas = canvas->handle();
  ui.score = score->handle();
  ui.playBtn = start->handle();
  // The result is used without a check, so the start panel's table must keep an entry named
  // "Hint".
  ui.help = Child(start, "Hint")->handle();
  ui.menuButtons = menu->handle();
  ui.resetBtn = reset->handle();
  ui.homeBtn = home->handle();
  ui.pausePanel = pause->handle();
}

}  // namespace

// The build order only has to satisfy the links: the figure before the flow and the camera. The
// order in which components take their frames comes from TessmoveOrder instead. The panels can
// come last because UIManager reaches the other managers through their Instance when it needs
// them.
void BuildTessmoveScene() {
  BuildSound();
  PlayerController* figure = BuildFigure();
  BuildFlow(*figure);
  BuildTouchPlane();
  BuildCamera(*figure);
  BuildPanels(*GameObject::Create("UIManager")->AddComponent<UIManager>());
}

}  // namespace Tessmove
