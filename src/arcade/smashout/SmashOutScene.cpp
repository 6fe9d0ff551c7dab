// SmashOut's scene on the 1080 x 1920 reference screen. The camera's view is 10 units
// high and 5.625 wide around the origin, so the narrowest column (of ten) is 0.5625
// wide; the disc is 0.4 across, so it fits under the safe smasher's gap of 1 and
// clear of its neighbours. The smashers rise 3 units, each frame a fifth of the way
// left, and come down the same way: a disc under a falling smasher is touched several
// frames before the drop ends.
//
// The interface: the play view's top bar (the way out, this game's score and the
// countdown's label) along the top edge; the main menu and the game-over panel cover
// the screen with a dimmed backdrop, each with its own way out where the top bar has
// it. The menu holds the two sound switches; the game-over panel the restart and the
// way back to the menu. The overlay lies over everything and lets every tap through.

#include "arcade/smashout/SmashOutScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arcade/common/SceneResources.h"
#include "arcade/smashout/AudioButton.h"
#include "arcade/smashout/AudioManager.h"
#include "arcade/smashout/GameManager4.h"
#include "arcade/smashout/MenuLeavesOnPlay.h"
#include "arcade/smashout/OverlayFade.h"
#include "arcade/smashout/Player.h"
#include "arcade/smashout/ScoreManager.h"
#include "arcade/smashout/UIManager4.h"
#include "core/startup/GameScenes.h"
#include "core/startup/SceneWidgets.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using views::Look;
using views::Widget;

// Goes with each picture or sound name to SceneSprite and SceneClip.
constexpr const char* kArt = "Games/SmashOut/";

constexpr float kViewHalfHeight = 5;
// Follows from the height and the default screen's proportions: 5 * 1080 / 1920 = 2.8125.
constexpr float kViewHalfWidth = kViewHalfHeight * engine::Camera::kDefaultScreenSize.x /
                                 engine::Camera::kDefaultScreenSize.y;
// x and y must stay 0: GameManager4 takes the world point of the screen's corner as half the
// view's size, which holds only for a view centred on the origin.
constexpr Vector3 kCameraAt{0, 0, -10};
// The blocks lie at z 0, so from the camera at -10 this is behind them.
constexpr float kBackgroundZ = 10;
constexpr float kDiscZ = -1;  // in front of the blocks
// In the narrowest column of 0.5625 this leaves about 0.08 on either side, and under the gap of 1
// it leaves 0.6 above the disc.
constexpr float kDiscSize = 0.4f;
// Once the row is raised, the smasher over the disc is 3 above the block's top, so 2.6 clear of a
// disc 0.4 high; the column with the gap has 1 more.
constexpr float kMoveDistance = 3;
// On the way down 3 * 0.8^n units are left after n frames. That falls below the disc's height of
// 0.4 at frame 10 (0.32), while the drop ends at frame 36, so the contact comes well before the
// row is counted as survived.
constexpr float kSmasherMoveSpeed = 0.2f;
// Puts the canvas at z -9, between the camera and the disc at -1.
constexpr float kUiPlaneDistance = 1;

// The ways out stand where the top bar has its own.
constexpr views::Box kExitBox{-400, 860, 220, 120};

// Each text holds simplified Chinese, traditional Chinese and English in this order, parted by
// backticks; a new text needs the same three parts.
constexpr const char* kExit = "退出`退出`Exit";
constexpr const char* kTitle = "粉碎出局`粉碎出局`SmashOut";
constexpr const char* kHint =
    "点击屏幕的左半边或右半边，把圆盘一格一格移到最高的粉碎块下面，躲过它们的落下`"
    "點擊螢幕的左半邊或右半邊，把圓盤一格一格移到最高的粉碎塊下面，躲過它們的落下`"
    "Tap the left or the right half of the screen to move the disc one column at a time under the highest smasher "
    "before they come down";
constexpr const char* kTapToStart = "点击任意处开始`點擊任意處開始`Tap anywhere to start";
constexpr const char* kMusic = "音乐`音樂`Music";
constexpr const char* kEffects = "音效`音效`Sound";
constexpr const char* kGameOver = "游戏结束`遊戲結束`Game over";
constexpr const char* kPlayAgain = "再来一局`再來一局`Play again";
constexpr const char* kMenu = "主菜单`主選單`Menu";

// The default of one unit square lets an object's scale give its size in world units, as the
// blocks and the background need.
const engine::Sprite* Art(const std::string& name, engine::Vector2 size = {1, 1}) {
  return arcade::SceneSprite(kArt, name, size);
}

const engine::AudioClip* Sound(const std::string& name, double seconds) { return arcade::SceneClip(kArt, name, seconds); }

// Gives an empty handle when the path or the component is missing, so a caller must test it before
// use. The root itself must not be null.
template <class T>
engine::Handle<T> Part(const GameObject* root, const char* path) {
  GameObject* object = root->FindChild(path);
  return engine::MakeHandle(object ? object->GetComponent<T>() : nullptr);
}

// A path without a button is passed over silently, so it must match the panel's piece names
// exactly, or the button stays without an action.
void OnClick(const GameObject* root, const char* path, std::function<void()> call) {
  if (auto button = Part<engine::ui::Button>(root, path)) button->onClick.AddPersistentListener(std::move(call));
}

// One block of a row: a picture one unit square, which its scale sizes, and a trigger
// of the same size.
void RegisterBlock() {
  const engine::Sprite* sprite = Art("Block");
  // The builder keeps only the sprite's pointer, so the sprite has to live as long as the
  // template.
  engine::Resources::RegisterTemplate(kSmashOutBlock, [sprite](GameObject* parent) {
    GameObject* block = GameObject::Create("Block", parent);
    // Player ends the game only on this tag, and ClearScene finds the old row by it; both spell it
    // out for themselves, so a change has to be made in all three places.
    block->SetTag("Obstacle");
    block->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    // Blocks touch each other and are moved by their transforms, so they should report contacts
    // without pushing anything.
    block->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    return block;
  });
}

GameObject* BuildCamera() {
  GameObject* camera = GameObject::Create(engine::Camera::kMainCameraName);
  camera->transform().localPosition = kCameraAt;
  camera->AddComponent<engine::Camera>()->orthographicSize = kViewHalfHeight;
  GameObject* background = GameObject::Create("Background");
  background->transform().localPosition = {0, 0, kBackgroundZ};
  // Covers the view exactly, 5.625 by 10 units; the background is an object of its own and does
  // not hang on the camera.
  background->transform().localScale = {2 * kViewHalfWidth, 2 * kViewHalfHeight, 1};
  background->AddComponent<engine::SpriteRenderer>()->sprite = Art("Night");
  return camera;
}

GameObject* BuildDisc() {
  GameObject* disc = GameObject::Create("Player");
  disc->transform().localPosition = {0, 0, kDiscZ};
  disc->AddComponent<engine::SpriteRenderer>()->sprite = Art("Disc", {kDiscSize, kDiscSize});
  auto* circle = disc->AddComponent<engine::CircleCollider2D>();
  // Matches the drawn disc. PlacePlayer works from the picture's size, so a different radius would
  // make the contact disagree with what is seen.
  circle->radius = kDiscSize / 2;
  circle->isTrigger = true;
  disc->AddComponent<Player>();
  return disc;
}

AudioManager* BuildSound() {
  GameObject* object = GameObject::Create("AudioManager");
  // Makes each source a child of the manager's object, so a second manager that destroys its
  // object takes its sources along.
  const auto source = [object](const char* name, bool loop) {
    auto* s = GameObject::Create(name, object)->AddComponent<engine::AudioSource>();
    // Keeps the source silent until AudioManager plays a clip, which it does only after checking
    // its mute flag.
    s->playOnEnable = false;
    s->loop = loop;
    return engine::MakeHandle(s);
  };
  auto* audio = object->AddComponent<AudioManager>();
  audio->musicSource = source("MusicSource", true);
  audio->efxSource = source("EfxSource", false);
  audio->menuMusic = Sound("MenuMusic", 32);
  audio->gameMusic = Sound("GameMusic", 40);
  audio->buttonClick = Sound("ButtonClick", 0.2);
  audio->gameOver = Sound("GameOver", 1.5);
  audio->slide = Sound("Slide", 0.6);
  // As long as GameManager4::kDropSeconds: SlideDown starts this clip and waits 3.5 s before the
  // drop, so the two lengths belong together.
  audio->counter = Sound("Counter", 3.5);
  audio->smash = Sound("Smash", 0.8);
  return audio;
}

void BindExit(const GameObject* panel, const char* path, UIManager4& ui) {
  // The listener keeps a handle and not the reference, and tests it at the click, so it does
  // nothing once the interface is gone.
  OnClick(panel, path, [ui = engine::MakeHandle(&ui)] {
    if (ui) ui->ShowMainExit();
  });
}

// The top bar: the way out on the left, the score in the middle, the countdown right.
void BuildPlayView(GameObject* canvas, ScoreManager& score, UIManager4& ui) {
  // Boxes are given from the parent's centre: the exit button at -400, 0 in a bar at 0, 860 lands
  // on kExitBox. Across the bar the button spans -510 to -290, the score -260 to 260 and the time
  // 270 to 510, so they do not overlap.
  GameObject* view = startup::BuildPanel(canvas, "PlayView",
                                         {{"", Widget::None, views::kFullScreen},
                                          {"TopBar", Widget::Picture, {0, 860, 1080, 200}},
                                          {"TopBar/ExitButton", Widget::Button, {-400, 0, 220, 120}},
                                          {"TopBar/ExitButton/Text", Widget::Label, {}, kExit},
                                          {"TopBar/Score", Widget::Label, {0, 0, 520, 120}},
                                          {"TopBar/Time", Widget::Label, {390, 0, 240, 120}}},
                                         {{"TopBar", Look::Inset},
                                          {"TopBar/ExitButton", Look::Quiet},
                                          {"TopBar/Score", Look::Title},
                                          {"TopBar/Time", Look::Caption}});
  score.scoreLabel = Part<engine::ui::Text>(view, "TopBar/Score");
  score.timeLabel = Part<engine::ui::Text>(view, "TopBar/Time");
  BindExit(view, "TopBar/ExitButton", ui);
}

// A panel over the whole screen: a dimmed backdrop, the way out where the top bar has
// its own, and the panel's "View" with the pieces given.
GameObject* BuildCoveringPanel(GameObject* canvas, const std::string& name, std::vector<startup::ScenePiece> view,
                               std::vector<views::LookAt> looks, UIManager4& ui) {
  std::vector<startup::ScenePiece> pieces = {{"", Widget::Picture, views::kFullScreen},
                                             {"ExitButton", Widget::Button, kExitBox},
                                             {"ExitButton/Text", Widget::Label, {}, kExit}};
  // The common pieces have no "View" of their own, yet its frame look is set below, so the
  // caller's list must bring one, placed ahead of its children.
  pieces.insert(pieces.end(), view.begin(), view.end());
  looks.insert(looks.begin(), {{"", Look::Backdrop}, {"ExitButton", Look::Quiet}, {"View", Look::Frame}});
  GameObject* panel = startup::BuildPanel(canvas, name, pieces, looks);
  BindExit(panel, "ExitButton", ui);
  return panel;
}

void BindSwitch(GameObject* menu, const char* path, bool efx) {
  GameObject* object = menu->FindChild(path);
  if (!object) return;
  auto* toggle = object->AddComponent<AudioButton>();
  // Chooses the pair of sprites that SetButton uses; the click listener below takes the same
  // value, so picture and action belong to the same sound.
  toggle->efx = efx;
  toggle->musicOnSprite = Art("MusicOn");
  toggle->musicOffSprite = Art("MusicOff");
  toggle->efxOnSprite = Art("EfxOn");
  toggle->efxOffSprite = Art("EfxOff");
  // The button's own image carries the state. If there is none, SetButton returns and the switch
  // still works without a picture.
  toggle->spriteButton = engine::MakeHandle(object->GetComponent<engine::ui::Image>());
  OnClick(menu, path, [toggle = engine::MakeHandle(toggle), efx] {
    if (!toggle) return;
    if (efx)
      toggle->EfxButtonClicked();
    else
      toggle->MusicButtonClicked();
  });
}

GameObject* BuildMainMenu(GameObject* canvas, UIManager4& ui) {
  // In the 880 by 1040 view the two switches span -360 to -40 and 40 to 360, which leaves 80
  // between them; their top edge at -235 lies below the start line, which ends at -110.
  GameObject* menu = BuildCoveringPanel(canvas, "MainMenu",
                                        {{"View", Widget::Picture, {0, 0, 880, 1040}},
                                         {"View/Title", Widget::Label, {0, 400, 800, 140}, kTitle},
                                         {"View/Hint", Widget::Label, {0, 170, 800, 300}, kHint},
                                         {"View/Start", Widget::Label, {0, -60, 800, 100}, kTapToStart},
                                         {"View/MusicButton", Widget::Button, {-200, -320, 320, 170}},
                                         {"View/MusicButton/Text", Widget::Label, {}, kMusic},
                                         {"View/EfxButton", Widget::Button, {200, -320, 320, 170}},
                                         {"View/EfxButton/Text", Widget::Label, {}, kEffects}},
                                        {{"View/Start", Look::Caption},
                                         {"View/MusicButton", Look::Quiet},
                                         {"View/EfxButton", Look::Quiet}},
                                        ui);
  BindSwitch(menu, "View/MusicButton", false);
  BindSwitch(menu, "View/EfxButton", true);
  // Has to sit on the panel itself, because MenuLeavesOnPlay switches off the object it belongs
  // to.
  menu->AddComponent<MenuLeavesOnPlay>()->uIManager = engine::MakeHandle(&ui);
  return menu;
}

GameObject* BuildGameOverPanel(GameObject* canvas, ScoreManager& score, UIManager4& ui, GameManager4& game) {
  // From top to bottom the pieces span 430 to 290, 235 to 125, 115 to 5, -65 to -215 and -255 to
  // -405, inside a view that reaches from 500 to -500.
  GameObject* panel = BuildCoveringPanel(canvas, "GameOverPanel",
                                         {{"View", Widget::Picture, {0, 0, 880, 1000}},
                                          {"View/Title", Widget::Label, {0, 360, 800, 140}, kGameOver},
                                          {"View/CurrentScore", Widget::Label, {0, 180, 800, 110}},
                                          {"View/HighScore", Widget::Label, {0, 60, 800, 110}},
                                          {"View/RestartButton", Widget::Button, {0, -140, 560, 150}},
                                          {"View/RestartButton/Text", Widget::Label, {}, kPlayAgain},
                                          {"View/MenuButton", Widget::Button, {0, -330, 560, 150}},
                                          {"View/MenuButton/Text", Widget::Label, {}, kMenu}},
                                         {{"View/MenuButton", Look::Quiet}}, ui);
  score.currentScoreGameOverLabel = Part<engine::ui::Text>(panel, "View/CurrentScore");
  score.highScoreGameOverLabel = Part<engine::ui::Text>(panel, "View/HighScore");
  OnClick(panel, "View/MenuButton", [ui = engine::MakeHandle(&ui)] {
    if (ui) ui->ShowMainMenu();
  });
  // RestartGame goes through Restart(true), so the panel stays up until the overlay has covered
  // the screen.
  OnClick(panel, "View/RestartButton", [game = engine::MakeHandle(&game)] {
    if (game) game->RestartGame();
  });
  return panel;
}

GameObject* BuildOverlay(GameObject* canvas) {
  GameObject* overlay = startup::BuildPanel(canvas, "GameOverlay", {{"", Widget::Picture, views::kFullScreen}});
  auto* picture = overlay->GetComponent<engine::ui::Image>();
  // Opaque from the start, and the controller begins in kShow, so the alpha stays at 1 until
  // CreateScene asks for "GameOverlayHide".
  picture->color = {0, 0, 0, 1};
  // The picture fills the screen even at alpha 0, and as a raycast target it would take the taps
  // meant for the buttons below.
  picture->raycastTarget = false;
  auto* animator = overlay->AddComponent<engine::Animator>();
  // GameManager4::PlayOverlay is given the state names as plain text, so they must stay equal to
  // kShow and kHide.
  animator->SetController(OverlayFade::Controller());
  auto* fade = overlay->AddComponent<OverlayFade>();
  fade->animator = engine::MakeHandle(animator);
  fade->picture = engine::MakeHandle(picture);
  return overlay;
}

}  // namespace

// Creates the objects first, then the panels whose listeners and labels need them, and last fills
// in the controller's fields. All of that must be done before GameManager4::Start, which builds
// the first row from them.
void BuildSmashOutScene() {
  startup::EnsureSurvivingHubs();
  RegisterBlock();
  GameObject* camera = BuildCamera();
  GameObject* disc = BuildDisc();
  // The result is not kept, because the other components reach the sound through
  // AudioManager::Instance.
  BuildSound();
  auto* score = GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
  auto* game = GameObject::Create("GameManager")->AddComponent<GameManager4>();

  GameObject* canvas = engine::ui::CreateCanvas("SmashOutUI");
  auto* root = canvas->GetComponent<engine::ui::Canvas>();
  root->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  root->planeDistance = kUiPlaneDistance;
  root->SetWorldCamera(camera);
  auto* ui = canvas->AddComponent<UIManager4>();
  BuildPlayView(canvas, *score, *ui);
  ui->mainMenuGui = BuildMainMenu(canvas, *ui)->handle();
  ui->gameOverGui = BuildGameOverPanel(canvas, *score, *ui, *game)->handle();

  game->uIManager = engine::MakeHandle(ui);
  game->scoreManager = engine::MakeHandle(score);
  game->player = disc->handle();
  // Built after the other panels of the canvas, so it is drawn over them.
  game->gameOverlay = BuildOverlay(canvas)->handle();
  // Depends on RegisterBlock having run above. Without a block CreateScene makes no columns, and
  // the game never leaves MOVINGSMASHERS.
  game->block = engine::Resources::LoadTemplate(kSmashOutBlock);
  // The controller's own default is 0 for this and for the speed; at speed 0 the smashers would
  // never reach their targets.
  game->moveDistance = kMoveDistance;
  game->smasherMoveSpeed = kSmasherMoveSpeed;
}
