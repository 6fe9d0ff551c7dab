/*
 * Builds the whole TwinBalls scene in code: managers, sounds, course, cameras, both canvases and
 * the template's services. BuildTwinBallsScene sets the order, and the builders above it each make
 * one branch of objects and wire it. The two screen builders fill the handles of a single
 * UIManager, through which their buttons also reach the game. The course and the carousel share
 * one world and are kept apart by distance, by layer and by a camera each.
 */
#include "arcade/twinballs/TwinBallsScene.h"

#include <functional>
#include <memory>

#include "arcade/kit/TemplateServices.h"
#include "arcade/twinballs/CharacterManager.h"
#include "arcade/twinballs/CharacterScroller.h"
#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/Followers.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/ObstacleManager.h"
#include "arcade/twinballs/ObstacleParts.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "arcade/twinballs/TemplateComponents.h"
#include "arcade/twinballs/TwinBallsTemplates.h"
#include "arcade/twinballs/UIManager.h"
#include "arcade/twinballs/Utilities.h"
#include "core/startup/SceneWidgets.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Gyrolet {

namespace {

using engine::GameObject;
using engine::Vector3;
using views::Look;
using views::Widget;

// Each text carries its Simplified Chinese, Traditional Chinese and English forms in that order,
// split by backticks; a new text needs all three in the same order.
constexpr const char* kPlay = "开始`開始`Play";
constexpr const char* kDesigns = "样式`樣式`Designs";
constexpr const char* kMusic = "音乐`音樂`Music";
constexpr const char* kSound = "音效`音效`Sound";
constexpr const char* kHint = "点击屏幕让小球上升，穿过障碍`點擊螢幕讓小球上升，穿過障礙`Tap to lift the balls through the gaps";
constexpr const char* kBest = "最佳`最佳`Best";
constexpr const char* kNewBest = "新纪录！`新紀錄！`New best!";
constexpr const char* kBack = "返回`返回`Back";
constexpr const char* kSelect = "选择`選擇`Select";
constexpr const char* kUnlock = "解锁`解鎖`Unlock";
constexpr const char* kLocked = "金币不足`金幣不足`Not enough coins";

constexpr engine::Color kSky{0.09f, 0.12f, 0.2f, 1};
constexpr engine::Color kGold{0.98f, 0.8f, 0.2f, 1};

// The camera looks down the course from behind the pair, the pair in its upper part.
constexpr Vector3 kCameraAt{0, -1, -10};
// This is half the height of the view: from y -1 the camera sees y -9 to 7. The cleaner, 1 high
// and centred at y 12, starts at 11.5, so before anything moves it is 4.5 above the visible edge
// and obstacles vanish out of sight. A larger view or a lower cleaner narrows that margin.
constexpr float kCameraSize = 8;
// The clean-up collider rides far above the pair, across the whole course.
constexpr Vector3 kCleanerAt{0, 12, 0};
constexpr Vector3 kCleanerSize{30, 1, 4};
constexpr float kCleanerSmoothTime = 0.1f;
// The carousel stands well away from the course, seen by a camera of its own.
constexpr Vector3 kCarouselAt{100, 0, 0};
constexpr float kCarouselCameraSize = 5;
// Measured from the carousel's camera, which stands 10 in front of the designs. At 30 the canvas
// lies 20 behind them; a distance below 10 would put the full-screen panel in front of the
// designs.
constexpr float kCarouselCanvasDistance = 30;
constexpr double kNewScoreSeconds = 0.3;

// Ties a clip's path and length to the SoundManager member that plays it. The member pointer lets
// one loop fill all the sounds, so a new sound needs a member there and a row in the table below.
struct Clip {
  const char* path;
  double seconds;
  SoundManager::Sound SoundManager::*sound;
};
constexpr Clip kClips[] = {
    {"Sounds/TwinBalls/background", 32, &SoundManager::background}, {"Sounds/TwinBalls/button", 0.2, &SoundManager::button},
    {"Sounds/TwinBalls/coin", 0.4, &SoundManager::coin},           {"Sounds/TwinBalls/gameOver", 1.2, &SoundManager::gameOver},
    {"Sounds/TwinBalls/tick", 0.1, &SoundManager::tick},           {"Sounds/TwinBalls/rewarded", 1.0, &SoundManager::rewarded},
    {"Sounds/TwinBalls/unlock", 0.5, &SoundManager::unlock},       {"Sounds/TwinBalls/jump", 0.3, &SoundManager::jump},
};

void BuildSound() {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  for (const Clip& clip : kClips) {
    // The clip is registered under its path first, because the next line loads it by that same
    // path.
    engine::Resources::RegisterAudioClip(clip.path, clip.seconds);
    (sound->*clip.sound).clip = engine::Resources::LoadAudioClip(clip.path);
  }
  // Called once the loop has given each sound its clip.
  sound->MakeSources();
}

GameObject* BuildCamera() {
  GameObject* object = GameObject::Create(engine::Camera::kMainCameraName);
  object->transform().localPosition = kCameraAt;
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kSky;
  // Clears one bit of the full mask, so the main camera draws every layer except the carousel's.
  // BuildCarouselScreen gives its camera just that bit; both must use the same layer, or designs
  // would show in the wrong view or in none.
  camera->cullingMask = engine::LayerMask::kEverything & ~(1 << arcadekit::CharacterSelectionLayer());
  object->AddComponent<CameraController>();
  return object;
}

void BuildCourse() {
  GameObject* order = GameObject::Create("ObstacleManager");
  // The manager gets the templates to choose from; the obstacle below is placed by hand, so the
  // course already has a gate at kFirstObstacleY when the run begins.
  order->AddComponent<ObstacleManager>()->obstacleList = CourseTemplates();
  engine::Instantiate(ObstacleTemplate(GateShape()), {0, kFirstObstacleY, 0}, engine::Quaternion::Identity());
  GameObject* cleaner = GameObject::Create("ObstacleCleaner");
  cleaner->transform().localPosition = kCleanerAt;
  auto* body = cleaner->AddComponent<engine::Rigidbody>();
  // With gravity off and the body kinematic, neither falling nor the obstacles it touches can move
  // the cleaner. Its place comes from FollowPlayer, added below, which trails the pair with a
  // short smoothing time.
  body->useGravity = false;
  body->isKinematic = true;
  cleaner->AddComponent<engine::BoxCollider>()->size = kCleanerSize;
  // This does the removing when the box above meets something; the collider and body only make the
  // contacts happen.
  cleaner->AddComponent<DestroyObstacle>();
  cleaner->AddComponent<FollowPlayer>()->smoothTime = kCleanerSmoothTime;
}

// A scene control: the button plays the click sound and calls what it stands for.
void Bind(GameObject* control, std::function<void()> call) {
  // A null control, or one without a Button, is passed over silently, so a misspelt path shows up
  // as a button that does nothing when tapped.
  auto* button = control ? control->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  // The listener owns its copy of the call, so callers may pass temporary lambdas. The click
  // sounds before the call, which may change or close the screen.
  button->onClick.AddPersistentListener([call = std::move(call)] {
    Utilities::ButtonClickSound();
    call();
  });
}

// Bind, Tint and SetFont accept a null result. The lines that take a handle from the result do
// not, so their paths must match a name in the panel's table exactly.
GameObject* Child(GameObject* panel, const char* path) { return panel->FindChild(path); }

void Tint(GameObject* object, engine::Color color) {
  if (auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr) image->color = color;
}

void SetFont(GameObject* object, int size) {
  if (auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr) text->fontSize = size;
}

std::shared_ptr<const engine::AnimatorController> ScoreAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Idle loops until something plays NewScore, which runs once for 0.3 s and falls back to Idle by
  // itself, so whoever starts it need not end it.
  controller->layers.push_back({"Base",
                                {engine::AnimatorState::Looping("Idle"),
                                 engine::AnimatorState::Once("NewScore", kNewScoreSeconds, "Idle")},
                                {}});
  return controller;
}

// The game's canvas: the header, the score, the start panel and the restart control.
GameObject* BuildMainCanvas(UIManager& ui) {
  // Each BuildPanel call takes a table of parts, where a slash in a name puts a part under
  // another, as with a button's text. The same names are used again below to bind the buttons and
  // hand out handles, so a renamed row must be renamed there too.
  GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  GameObject* header = startup::BuildPanel(canvas, "Header",
                                           {{"", Widget::Picture, {0, 860, 1080, 200}},
                                            {"Best", Widget::Label, {-400, 0, 200, 100}, kBest},
                                            {"BestScore", Widget::Label, {-220, 0, 200, 100}},
                                            {"CoinIcon", Widget::Picture, {300, 0, 80, 80}},
                                            {"Coins", Widget::Label, {430, 0, 160, 100}}});
  Tint(Child(header, "CoinIcon"), kGold);
  GameObject* score = startup::BuildPanel(canvas, "Score", {{"", Widget::Label, {0, 560, 700, 240}}});
  SetFont(score, 160);
  // The animator sits on the score label itself, so whoever holds the score handle can find it
  // there and start NewScore.
  score->AddComponent<engine::Animator>()->SetController(ScoreAnimation());
  GameObject* newBest = startup::BuildPanel(canvas, "NewBestScore", {{"", Widget::Label, {0, 400, 700, 100}, kNewBest}});
  GameObject* start = startup::BuildPanel(canvas, "StartPanel",
                                          {{"Hint", Widget::Label, {0, -120, 960, 100}, kHint},
                                           {"ButtonPlay", Widget::Button, {0, -320, 560, 170}},
                                           {"ButtonPlay/Text", Widget::Label, {}, kPlay},
                                           {"ButtonDesigns", Widget::Button, {0, -530, 560, 140}},
                                           {"ButtonDesigns/Text", Widget::Label, {}, kDesigns},
                                           {"ButtonMusic", Widget::Button, {-150, -710, 270, 120}},
                                           {"ButtonMusic/Text", Widget::Label, {}, kMusic},
                                           {"ButtonSound", Widget::Button, {150, -710, 270, 120}},
                                           {"ButtonSound/Text", Widget::Label, {}, kSound}},
                                          {{"ButtonMusic", Look::Quiet}, {"ButtonSound", Look::Quiet}});
  views::Stretch(start);
  // This control stands directly on the canvas, outside the start panel, so the two can be shown
  // and hidden separately. Its label reads Back, though a tap runs RestartGame.
  GameObject* restart = startup::BuildPanel(canvas, "ButtonRestart",
                                            {{"", Widget::Button, {0, -400, 560, 170}}, {"Text", Widget::Label, {}, kBack}});
  // The callbacks hold a handle and not the reference, since a button may still be tapped after
  // the manager is gone; the tap then does nothing beyond its click sound.
  const engine::Handle<UIManager> self = engine::MakeHandle(&ui);
  // Turns a UIManager method without arguments into a callback for Bind. Both lambdas copy what
  // they capture, so the result outlives this function.
  auto on = [self](void (UIManager::*step)()) {
    return [self, step] {
      if (UIManager* manager = self.get()) (manager->*step)();
    };
  };
  Bind(Child(start, "ButtonPlay"), on(&UIManager::StartGame));
  Bind(Child(start, "ButtonDesigns"), on(&UIManager::ShowCharacterSelectionScene));
  Bind(Child(start, "ButtonMusic"), on(&UIManager::ToggleMusic));
  Bind(Child(start, "ButtonSound"), on(&UIManager::ToggleSound));
  Bind(restart, on(&UIManager::RestartGame));
  // From here on the manager is given its controls. A control added to the tables stays unknown to
  // it until a handle is filled in here.
  ui.mainCanvas = canvas->handle();
  ui.header = header->handle();
  ui.bestScore = Child(header, "BestScore")->handle();
  ui.coinText = Child(header, "Coins")->handle();
  ui.score = score->handle();
  ui.newBestScore = newBest->handle();
  // playBtn receives the whole start panel, not just ButtonPlay, so hiding it hides the hint and
  // the designs, music and sound buttons as well.
  ui.playBtn = start->handle();
  ui.restartBtn = restart->handle();
  return canvas;
}

// The carousel's screen: its own camera, which sees only the carousel's layer, the
// carousel far from the course and the screen's controls on a canvas behind the designs.
GameObject* BuildCarouselScreen(UIManager& ui) {
  GameObject* screen = GameObject::Create("CharacterSelectionUI", nullptr, false);
  GameObject* cameraObject = GameObject::Create("Carousel Camera", screen);
  // The camera and the carousel are both placed from kCarouselAt, so moving that one constant
  // moves them together and keeps the 10 units between them.
  cameraObject->transform().localPosition = kCarouselAt + Vector3{0, 0, -10};
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = kCarouselCameraSize;
  // Cameras draw in rising order of depth, and the main camera's depth is left at its default.
  camera->depth = 1;
  // Designs must be put on this layer to appear in the carousel, and the main camera then leaves
  // them out.
  camera->cullingMask = 1 << arcadekit::CharacterSelectionLayer();

  GameObject* canvasObject = engine::ui::CreateCanvas("Carousel Canvas", screen);
  engine::ui::GetRectTransform(canvasObject)->SetSizeDelta(engine::ui::Canvas::kScreenSize);
  auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  // In this mode the canvas is laid out at planeDistance before its camera, which lets the designs
  // stand in front of the panel. It relies on the camera set below; drawn as a plain overlay, the
  // panel would cover them.
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->planeDistance = kCarouselCanvasDistance;
  canvas->sortingOrder = 10;
  canvas->SetWorldCamera(cameraObject);
  // ButtonSelect, ButtonUnlock and ButtonLocked fill the same box, at 0, -600. CharacterScroller
  // receives all three and has to keep just one visible for the current design, or they would lie
  // on top of each other.
  GameObject* panel = startup::BuildPanel(canvasObject, "Panel",
                                          {{"", Widget::Picture, views::kFullScreen},
                                           {"Title", Widget::Label, {0, 760, 800, 120}, kDesigns},
                                           {"CoinIcon", Widget::Picture, {280, 860, 80, 80}},
                                           {"TotalCoins", Widget::Label, {410, 860, 160, 100}},
                                           {"PriceImage", Widget::Picture, {-70, -420, 80, 80}},
                                           {"Price", Widget::Label, {60, -420, 160, 100}},
                                           {"LockIcon", Widget::Picture, {0, 330, 140, 140}},
                                           {"ButtonSelect", Widget::Button, {0, -600, 560, 150}},
                                           {"ButtonSelect/Text", Widget::Label, {}, kSelect},
                                           {"ButtonUnlock", Widget::Button, {0, -600, 560, 150}},
                                           {"ButtonUnlock/Text", Widget::Label, {}, kUnlock},
                                           {"ButtonLocked", Widget::Button, {0, -600, 560, 150}},
                                           {"ButtonLocked/Text", Widget::Label, {}, kLocked},
                                           {"ButtonBack", Widget::Button, {0, -800, 400, 120}},
                                           {"ButtonBack/Text", Widget::Label, {}, kBack}},
                                          {{"", Look::Page}, {"ButtonLocked", Look::Quiet}, {"ButtonBack", Look::Quiet}});
  Tint(Child(panel, "CoinIcon"), kGold);
  Tint(Child(panel, "PriceImage"), kGold);
  Tint(Child(panel, "LockIcon"), {0.8f, 0.8f, 0.85f, 1});
  // This button only tells the player that coins are short: it takes no taps, and no call is bound
  // to it.
  Child(panel, "ButtonLocked")->GetComponent<engine::ui::Button>()->SetInteractable(false);

  GameObject* carouselObject = GameObject::Create("CharacterScroller", screen);
  carouselObject->transform().localPosition = kCarouselAt;
  auto* carousel = carouselObject->AddComponent<CharacterScroller>();
  // The scroller shows prices, coins and the lock through these handles, which point into the
  // canvas and not into its own object.
  carousel->totalCoins = Child(panel, "TotalCoins")->handle();
  carousel->priceText = Child(panel, "Price")->handle();
  carousel->priceImg = Child(panel, "PriceImage")->handle();
  carousel->selectButon = Child(panel, "ButtonSelect")->handle();
  carousel->unlockButton = Child(panel, "ButtonUnlock")->handle();
  carousel->lockButton = Child(panel, "ButtonLocked")->handle();
  carousel->mainLockIcon = Child(panel, "LockIcon")->handle();
  // As on the main canvas, the buttons keep a handle and look the target up at each tap, so a tap
  // after the carousel is gone has no effect on it.
  const engine::Handle<CharacterScroller> scroller = engine::MakeHandle(carousel);
  Bind(Child(panel, "ButtonSelect"), [scroller] {
    if (CharacterScroller* c = scroller.get()) c->SelectCharacter();
  });
  Bind(Child(panel, "ButtonUnlock"), [scroller] {
    if (CharacterScroller* c = scroller.get()) c->UnlockCharacter();
  });
  const engine::Handle<UIManager> self = engine::MakeHandle(&ui);
  Bind(Child(panel, "ButtonBack"), [self] {
    if (UIManager* manager = self.get()) manager->CloseCharacterSelectionScene();
  });
  // The manager gets the root of the screen, so one switch covers the carousel, its camera and its
  // canvas.
  ui.characterSelectionUI = screen->handle();
  return screen;
}

// The template's holders that a visit does not reach, and the live screenshot grabber.
void BuildTemplateServices() {
  // These three are singletons that keep their object across scene loads, and a later copy removes
  // itself. Each therefore has an object of its own; sharing one with the holders below would
  // carry those along too.
  GameObject::Create("ScreenshotSharer")->AddComponent<ScreenshotSharer>();
  GameObject::Create("DailyRewardController")->AddComponent<DailyRewardController>();
  GameObject::Create("AdDisplayer")->AddComponent<AdDisplayer>();
  GameObject* services = GameObject::Create("TemplateServices");
  services->AddComponent<ScoreReporter>();
  services->AddComponent<AchievementUnlocker>();
  services->AddComponent<AndroidBackButtonHandler>();
  services->AddComponent<RatingRequester>();
}

}  // namespace

// UIManager is created before the two screens because they take it by reference and fill its
// handles. The designs are handed to CharacterManager first, ahead of the carousel that presents
// them. GameManager, ScoreManager and CoinManager share one object, so they live and go together.
void BuildTwinBallsScene() {
  GameObject::Create("CharacterManager")->AddComponent<CharacterManager>()->characters = DesignTemplates();
  BuildSound();
  GameObject* flow = GameObject::Create("GameManager");
  // The effect is handed over as a template here, like the designs and the course's obstacles, and
  // not placed in the scene.
  flow->AddComponent<GameManager>()->dieEffect = DieEffectTemplate();
  flow->AddComponent<ScoreManager>();
  flow->AddComponent<CoinManager>();
  BuildCourse();
  BuildCamera();
  GameObject* uiObject = GameObject::Create("UIManager");
  auto* ui = uiObject->AddComponent<UIManager>();
  BuildMainCanvas(*ui);
  BuildCarouselScreen(*ui);
  BuildTemplateServices();
}

}  // namespace Gyrolet
