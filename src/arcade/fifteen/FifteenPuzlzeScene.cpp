// The fifteen puzzle's scene on the 1080 x 1920 reference screen. The camera's view is
// 10 units high (192 pixels a unit); the board stands in its middle, a tile 1.2 units
// wide with a gap of 0.12, so the cells' anchors lie one slide (1.32) apart, row 0 on
// top. Above the board the restart target; along the top edge the clock, the pause
// button and the sound buttons. The pause and game-over panels cover the whole screen
// while shown, so no tap reaches the board or the restart target under them.

#include "arcade/fifteen/FifteenPuzlzeScene.h"

#include <string>
#include <vector>

#include "arcade/common/SceneResources.h"
#include "arcade/fifteen/BackgroundScaling.h"
#include "arcade/fifteen/Constants.h"
#include "arcade/fifteen/GameManager.h"
#include "arcade/fifteen/GameUI.h"
#include "arcade/fifteen/Grid.h"
#include "arcade/fifteen/Restart.h"
#include "arcade/fifteen/SoundManager.h"
#include "arcade/fifteen/Tile.h"
#include "arcade/fifteen/TitleUI.h"
#include "core/startup/GameScenes.h"
#include "core/startup/SceneWidgets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using startup::ScenePiece;
using views::Look;
using views::Widget;

// The folder that Art and Sound both put before a bare name, so pictures and clips of this scene
// are looked up in one place.
constexpr const char* kArt = "Games/FifteenPuzlze/";

// The board: a tile's edge and the gap between two tiles in the tile's own units,
// and the tile's scale.
constexpr float kTileSize = 1;
constexpr float kSpace = 0.1f;
constexpr float kTileScale = 1.2f;
// (1 + 0.1) x 1.2 = 1.32. Tile::Step works out the same distance again from the tileSize, space
// and scale given to each tile, so a slide ends on a cell's anchor only while both sides use these
// constants.
constexpr float kSlide = (kTileSize + kSpace) * kTileScale;
constexpr Vector3 kBoardAt{0, -0.5f, 0};
constexpr Vector3 kRestartAt{0, 2.95f, 0};
constexpr Vector3 kRestartScale{2.6f, 0.7f, 1};
// The background stands behind the board, the UI in front of it.
constexpr Vector3 kCameraAt{0, 0, -10};
// Seen from the camera at -10, the UI plane is 1 unit away, the board 10 and the background 20.
constexpr float kBackgroundZ = 10;
constexpr float kUiPlaneDistance = 1;

// Each text holds simplified Chinese, traditional Chinese and English in that order, parted by
// backticks; a new text needs the same three parts.
constexpr const char* kPause = "暂停`暫停`Pause";
constexpr const char* kSoundIsOn = "音效：开`音效：開`Sound: on";
constexpr const char* kSoundIsOff = "音效：关`音效：關`Sound: off";
constexpr const char* kPaused = "已暂停`已暫停`Paused";
constexpr const char* kResume = "继续`繼續`Resume";
constexpr const char* kQuit = "退出`退出`Quit";
constexpr const char* kSolved = "完成！`完成！`Solved!";
constexpr const char* kYourTime = "用时`用時`Your time";
constexpr const char* kBestTime = "最佳`最佳`Best time";
constexpr const char* kBack = "返回`返回`Back";

const engine::Sprite* Art(const std::string& name) { return arcade::SceneSprite(kArt, name); }

const engine::AudioClip* Sound(const std::string& name, double seconds) { return arcade::SceneClip(kArt, name, seconds); }

// A world object with a picture one unit square times its scale.
GameObject* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 at, Vector3 scale) {
  GameObject* object = GameObject::Create(name, parent);
  // The position counts from the parent: a tile's offset is taken from the board's centre, while
  // the background and the restart target have no parent and stand at world coordinates.
  object->transform().localPosition = at;
  object->transform().localScale = scale;
  object->AddComponent<engine::SpriteRenderer>()->sprite = Art(sprite);
  return object;
}

// The centre of cell p relative to the board's centre.
Vector3 CellAt(int p) {
  // 1.5 for four columns. The divisor has to be a float: 3 / 2 in whole numbers is 1, which would
  // shift the whole board off its centre.
  const float middle = (Constants::GRID_SIZE - 1) / 2.0f;
  // Rows count downwards and y grows upwards, so the row is taken from the middle and not the
  // other way round. Cell 0 lies at (-1.98, 1.98); cell 6, column 2 and row 1, at (0.66, 0.66).
  return {(p % Constants::GRID_SIZE - middle) * kSlide, (middle - p / Constants::GRID_SIZE) * kSlide, 0};
}

void BuildBackground() {
  GameObject* background = Picture("Background", nullptr, "Background", {0, 0, kBackgroundZ}, Vector3::One());
  background->AddComponent<engine::BoxCollider2D>()->isTrigger = true;  // the picture's size: one unit
  background->AddComponent<BackgroundScaling>()->background = background->handle();
}

// Fills the grid's two lists, whose order carries meaning, and returns the grid so that the caller
// can give it the GameUI, which is built later.
Grid* BuildBoard() {
  GameObject* board = GameObject::Create("Board");
  board->transform().localPosition = kBoardAt;
  auto* grid = board->AddComponent<Grid>();
  for (int p = 0; p < Constants::CELLS; ++p) {
    GameObject* anchor = GameObject::Create("Cell " + std::to_string(p), board);
    anchor->transform().localPosition = CellAt(p);
    // Pushed in cell order: Grid::ShuffleTiles takes posistions[p] as the anchor of cell p.
    grid->posistions.push_back(anchor->handle());
  }
  // Tile t shows the number t + 1 and starts at home; the deal moves it.
  for (int t = 0; t < Constants::EMPTY; ++t) {
    const std::string number = std::to_string(t + 1);
    GameObject* object = Picture(number, board, number, CellAt(t), {kTileScale, kTileScale, 1});
    // Taps reach Tile::OnMouseDown through this collider, which covers the tile but not the gap
    // around it.
    object->AddComponent<engine::BoxCollider2D>();
    auto* tile = object->AddComponent<Tile>();
    tile->grid = engine::MakeHandle(grid);
    // Both lengths go in unscaled, since Tile::Step multiplies them by the world scale that
    // Tile::Start reads; passing 1.2 here would apply the scale twice.
    tile->tileSize = kTileSize;
    tile->space = kSpace;
    // The place in this list is the tile's number and its home cell. The gap gets no entry, so the
    // list ends at 14 and looking up number 15 yields no tile.
    grid->tiles.push_back(engine::MakeHandle(tile));
  }
  return grid;
}

void BuildRestartTarget() {
  // The picture is one unit square, so its scale is also its size: 2.6 x 0.7 units.
  GameObject* restart = Picture("Restart", nullptr, "Restart", kRestartAt, kRestartScale);
  restart->AddComponent<engine::BoxCollider2D>();
  restart->AddComponent<Restart>();
}

void BuildSound() {
  GameObject* object = GameObject::Create("SoundManager");
  auto* source = object->AddComponent<engine::AudioSource>();
  // The source stays silent until SoundManager::PlayClip gives it a clip and starts it.
  source->playOnEnable = false;
  auto* sound = object->AddComponent<SoundManager>();
  sound->mySources = engine::MakeHandle(source);
  sound->clickSound = Sound("Click", 0.2);
  sound->gameOverSound = Sound("GameOver", 1.6);
  sound->moveableTileSound = Sound("MoveableTile", 0.25);
  sound->unmovableTileSound = Sound("UnmovableTile", 0.3);
}

// Finds a text below the panel by its path. A path that matches nothing gives an empty handle, and
// GameUI then skips that text without a message, so the paths must match the names in the panel's
// list.
engine::Handle<engine::ui::Text> Label(const GameObject* panel, const char* path) {
  GameObject* object = panel->FindChild(path);
  return engine::MakeHandle(object ? object->GetComponent<engine::ui::Text>() : nullptr);
}

engine::Handle<GameObject> Child(const GameObject* panel, const char* path) {
  GameObject* object = panel->FindChild(path);
  return object ? object->handle() : engine::Handle<GameObject>{};
}

// The clock in the middle, the sound buttons on the left (one shown at a time: the
// scene swaps them when tapped) and the pause button on the right.
void BuildTopBar(GameObject* canvas, GameUI& ui) {
  // An entry with an empty name describes the panel itself. Places are centres in reference
  // pixels: the sound buttons span -510 to -250, the clock -210 to 210 and the pause button 250 to
  // 510, so none overlaps another and all stay within the half width of 540. The clock has no text
  // here because GameUI writes it.
  GameObject* bar = startup::BuildPanel(canvas, "TopBar",
                                        {{"", Widget::None, {0, 840, 1080, 200}},
                                         {"Clock", Widget::Label, {0, 0, 420, 140}},
                                         {"SoundOn", Widget::Button, {-380, 0, 260, 130}},
                                         {"SoundOn/Text", Widget::Label, {}, kSoundIsOn},
                                         {"SoundOff", Widget::Button, {-380, 0, 260, 130}},
                                         {"SoundOff/Text", Widget::Label, {}, kSoundIsOff},
                                         {"PauseButton", Widget::Button, {380, 0, 260, 130}},
                                         {"PauseButton/Text", Widget::Label, {}, kPause}},
                                        {{"Clock", Look::Title}, {"SoundOn", Look::Quiet}, {"SoundOff", Look::Quiet}});
  ui.timingText = Label(bar, "Clock");
  ui.pauseButton = Child(bar, "PauseButton");
  auto* title = bar->AddComponent<TitleUI>();
  title->soundOn = Child(bar, "SoundOn");
  title->soundOff = Child(bar, "SoundOff");
  const engine::Handle<GameObject> on = title->soundOn, off = title->soundOff;
  // The listeners run long after this function has returned, so they hold copies of the handles
  // and test them on each tap, in case an object is gone by then.
  const auto swap = [](engine::Handle<GameObject> hide, engine::Handle<GameObject> show) {
    return [hide, show] {
      if (hide) hide->SetActive(false);
      if (show) show->SetActive(true);
    };
  };
  // Each button hides itself and shows the other, which lies in the same place, so the next tap
  // there swaps them back.
  on->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener(swap(on, off));
  off->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener(swap(off, on));
}

void BuildPausePanel(GameObject* canvas, GameUI& ui) {
  // The full-screen picture at the root is what keeps taps off the board; the frame and its
  // buttons hang under "View" and move with it.
  GameObject* panel = startup::BuildPanel(canvas, "PausePanel",
                                          {{"", Widget::Picture, views::kFullScreen},
                                           {"View", Widget::Picture, {0, 0, 800, 680}},
                                           {"View/Title", Widget::Label, {0, 220, 700, 120}, kPaused},
                                           {"View/ResumeButton", Widget::Button, {0, 40, 560, 150}},
                                           {"View/ResumeButton/Text", Widget::Label, {}, kResume},
                                           {"View/QuitButton", Widget::Button, {0, -170, 560, 150}},
                                           {"View/QuitButton/Text", Widget::Label, {}, kQuit}},
                                          {{"", Look::Backdrop}, {"View", Look::Frame}, {"View/QuitButton", Look::Quiet}});
  // GameUI::Start hides the panel through this handle, and OnPause and OnResume show and hide it
  // again.
  ui.PausePanel = panel->handle();
  ui.resumeButton = Child(panel, "View/ResumeButton");
  ui.quitButton = Child(panel, "View/QuitButton");
}

void BuildGameOverPanel(GameObject* canvas, GameUI& ui) {
  // ScoreTime, BestTime and Score are listed without a text because GameUI::OnGameOver fills them
  // in when the puzzle is solved.
  GameObject* panel = startup::BuildPanel(canvas, "GameOverPanel",
                                          {{"", Widget::Picture, views::kFullScreen},
                                           {"View", Widget::Picture, {0, 0, 860, 960}},
                                           {"View/Title", Widget::Label, {0, 360, 760, 120}, kSolved},
                                           {"View/TimeCaption", Widget::Label, {-180, 200, 340, 90}, kYourTime},
                                           {"View/ScoreTime", Widget::Label, {180, 200, 380, 90}},
                                           {"View/BestCaption", Widget::Label, {-180, 90, 340, 90}, kBestTime},
                                           {"View/BestTime", Widget::Label, {180, 90, 380, 90}},
                                           {"View/Score", Widget::Label, {0, -60, 760, 120}},
                                           {"View/RetryButton", Widget::Button, {0, -300, 560, 150}},
                                           {"View/RetryButton/Text", Widget::Label, {}, kBack}},
                                          {{"", Look::Backdrop},
                                           {"View", Look::Frame},
                                           {"View/TimeCaption", Look::Caption},
                                           {"View/BestCaption", Look::Caption},
                                           {"View/Score", Look::Title}});
  ui.gameOverPanel = panel->handle();
  ui.scoreTimeText = Label(panel, "View/ScoreTime");
  ui.bestTimeText = Label(panel, "View/BestTime");
  ui.scoreLabel2 = Label(panel, "View/Score");
  // The button reads "Back": GameUI::ButtonSetup binds it to GameManager::Quit, just like the
  // pause panel's quit button, and it deals no new game.
  ui.retryButton = Child(panel, "View/RetryButton");
}

GameUI* BuildInterface(GameObject* camera) {
  GameObject* canvas = engine::ui::CreateCanvas("GameUI");
  auto* root = canvas->GetComponent<engine::ui::Canvas>();
  // In this mode the canvas is drawn at a set distance before a camera, so it needs both the plane
  // distance and the camera set below.
  root->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  root->planeDistance = kUiPlaneDistance;
  root->SetWorldCamera(camera);
  // The component comes before the bar and the panels because their builders store the handles of
  // their buttons and texts in it.
  auto* ui = canvas->AddComponent<GameUI>();
  BuildTopBar(canvas, *ui);
  BuildPausePanel(canvas, *ui);
  BuildGameOverPanel(canvas, *ui);
  return ui;
}

}  // namespace

// Builds the objects in the order in which they need each other: the camera before the canvas that
// hangs on it, the grid and the manager before the interface whose handle they receive.
void BuildFifteenPuzlzeScene() {
  startup::EnsureSurvivingHubs();
  GameObject* camera = GameObject::Create(engine::Camera::kMainCameraName);
  camera->transform().localPosition = kCameraAt;
  camera->AddComponent<engine::Camera>();
  BuildBackground();
  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  BuildSound();
  Grid* grid = BuildBoard();
  BuildRestartTarget();
  GameUI* ui = BuildInterface(camera);
  // Both handles have to be set before the first frame. Grid::Start deals then, and the grid
  // reports a solved board through gameUI; the manager uses its own to set the clock back on a
  // restart.
  grid->gameUI = engine::MakeHandle(ui);
  manager->gameUI = engine::MakeHandle(ui);
}
