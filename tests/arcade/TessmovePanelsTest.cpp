// The panels and the sound player with the main game's player state: pause and home
// with the score shown, game over and reset, overlapping breaks, the music toggle; the
// camera's follow; and the character carousel on a circle, on a fixture of its own.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "arcade/TessmoveFixture.h"
#include "arcade/tessmove/CameraController.h"
#include "arcade/tessmove/Character.h"
#include "arcade/tessmove/CharacterManager.h"
#include "arcade/tessmove/CharacterScroller.h"
#include "arcade/tessmove/GameState.h"
#include "arcade/tessmove/SoundManager.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace Tessmove {
namespace {

using engine::GameObject;

// Runs the scene beside a main-game player state, which the panels report their score to and the
// sound player takes its settings from. Tests set the save fields through `user` before Load, so
// the scene starts with them in place.
class TessmoveWithMainGame : public TessmoveTest {
 protected:
  // The base registers the arcade scene first. The player state must outlive scene loads: a load
  // clears the old scene's objects, and `user` would dangle without DontDestroyOnLoad. "Main" is
  // registered empty, just so that the way home has a scene to load.
  void SetUp() override {
    TessmoveTest::SetUp();
    CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
    engine::DontDestroyOnLoad(&user->gameObject());
    engine::SceneManager::Register("Main", [] {});
  }
  // False for an object that is not found as well as for one hidden by itself or by a parent, so a
  // mistyped path would also satisfy an EXPECT_FALSE.
  static bool Shown(const char* path) {
    GameObject* object = GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  // A missing object or text gives an empty string, so a wrong path fails the comparison or search
  // instead of crashing.
  static std::string TextOf(const char* path) {
    GameObject* object = GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "";
  }
  // The figure boxed in after a move: it dies, and a second later the run is over.
  void BoxTheFigureIn() {
    NoNewBoxes();
    // The figure stands in the corner (0,0): two sides are the board's edge, the static boxes at
    // (1,0) and (0,1) close the others. No swipe could move it, so the event that ends a move is
    // raised by hand.
    Lay({"PS...", "S...."});
    PlayerController::PlayerSnapToGrid.Raise();
    // 90 frames are 3 seconds, well over the second the death takes.
    ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 90));
  }
  UserControl* user = nullptr;
};

TEST_F(TessmoveWithMainGame, PauseThenHomeReportsTheScoreThePauseTextShows) {
  user->SData->TessmoveScore = 10;
  user->SData->TessmoveNum = 2;
  Load();
  EXPECT_TRUE(Shown("Canvas/StartPanel"));
  EXPECT_FALSE(Shown("Canvas/Score"));
  Play();
  EXPECT_FALSE(Shown("Canvas/StartPanel"));
  EXPECT_TRUE(Shown("Canvas/Score"));
  // Set directly, without playing for points; the step lets the score text catch up. Home must
  // later add it to the saved 10, giving 14.
  Flow().m_Score = 4;
  runner.Step();
  EXPECT_EQ(TextOf("Canvas/Score"), "4");
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonHome"));  // asks first
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
  EXPECT_TRUE(Flow().gamePause);
  const std::string question = TextOf("Canvas/PausePanel/Text");
  EXPECT_NE(question.find("4"), std::string::npos) << question;
  EXPECT_NE(question.find("是否退出"), std::string::npos) << question;
  // While paused, swipes are refused.
  NoNewBoxes();
  Lay({"P....", "....."});
  // The same swipe on the same layout carries the figure to (4,0) when the game is not paused, so
  // an index still at (0,0) shows the refusal and not a blocked way.
  Swipe({3, 0, 0});
  EXPECT_EQ(Figure().playerIndex, (engine::Vector2{0, 0}));
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/PausePanel/MenuButtons/HomeBtn"));
  EXPECT_EQ(user->SData->TessmoveScore, 14);
  // The score is added at the click itself, but the scene changes only at the frame's end, hence
  // the step between the two checks.
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Main");
}

TEST_F(TessmoveWithMainGame, BackResumesTheSwipesWithThePanelHidden) {
  Load();
  Play();
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonHome"));
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/PausePanel/MenuButtons/BackBtn"));
  EXPECT_FALSE(Shown("Canvas/PausePanel"));
  EXPECT_FALSE(Flow().gamePause);
  NoNewBoxes();
  Lay({"P....", "....."});
  Swipe({3, 0, 0});
  Settle();
  // The swipe is 3 long, yet the figure ends at x = 4: it slides on until the edge or a piece
  // stops it.
  EXPECT_EQ(Figure().playerIndex, (engine::Vector2{4, 0}));
}

TEST_F(TessmoveWithMainGame, GameOverThenResetReportsNothingAndTheNewRunStartsAtZeroWithoutTheStartView) {
  user->SData->TessmoveScore = 10;
  Load();
  Play();
  Flow().m_Score = 3;
  BoxTheFigureIn();
  EXPECT_FALSE(Shown("Canvas/PausePanel")) << "a second after the game over";
  // Slightly more than the one-second delay, so that rounding to whole frames cannot end the wait
  // too early.
  runner.RunFor(1.05);
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
  EXPECT_FALSE(Shown("Canvas/PausePanel/MenuButtons/BackBtn"));
  EXPECT_NE(TextOf("Canvas/PausePanel/Text").find("3"), std::string::npos);
  EXPECT_TRUE(Flow().gamePause);
  // Read before the reset and compared after it: a restarted run must not count as another game.
  const int games = GameManager::GameCount;
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/PausePanel/MenuButtons/ResetBtn"));
  // One frame for the load, one for the new scene's first frame, and one for the start boxes to
  // take their cells, which Board reads.
  runner.Frames(3);
  EXPECT_EQ(user->SData->TessmoveScore, 10);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), kTessmoveScene);
  EXPECT_EQ(Flow().GetGameState(), GameState::Playing);
  EXPECT_EQ(Flow().m_Score, 0);
  EXPECT_FALSE(Shown("Canvas/StartPanel"));
  EXPECT_TRUE(Shown("Canvas/Score"));
  // The flag is static and outlives the load, so the new run has to clear it.
  EXPECT_FALSE(GameManager::isRestart);
  EXPECT_EQ(GameManager::GameCount, games);
  int boxes = 0;
  for (const std::string& row : Board())
    for (char c : row) boxes += c == 'B';
  // The templates that NoNewBoxes emptied are in place again, or this count would be 0.
  EXPECT_EQ(boxes, 4) << "a fresh board with its start boxes";
}

TEST_F(TessmoveWithMainGame, EightBreaksInOneFramePlaySevenCopiesTheNthAtOneNth) {
  user->SetSettingsByType(SettingType::ClickMusic, 0);
  user->SetSettingsByType(SettingType::VolumeMusic, 100);
  Load();
  Play();
  NoNewBoxes();
  Lay({"P....", "BBBBB", "BBB.."});
  std::vector<GameObject*> boxes;
  // Boxes 0 to 4 come from row 1 and 5 to 7 from row 2, x 0 to 2. They are gathered before the
  // first break because breaking a box empties its cell.
  for (int i = 0; i < 8; ++i) boxes.push_back(Cell(i % 5, i / 5 + 1).Occupant());
  engine::AudioLog::Clear();
  // No step runs between the calls, so all eight fall in one frame. Row 1 is full, but no turn is
  // raised, so nothing else breaks a box.
  for (GameObject* box : boxes) Flow().DestroyBoxes(box);
  std::vector<double> volumes;
  for (const auto& play : engine::AudioLog::Plays())
    if (play.clip == "Games/Tessmove/Sounds/destroyBox") volumes.push_back(play.volume);
  ASSERT_EQ(volumes.size(), 7u);
  // With the volume setting at 100 the copies play at 1, 1/2, 1/3 and so on down to 1/7; the
  // eighth is not played.
  for (std::size_t n = 0; n < volumes.size(); ++n) EXPECT_NEAR(volumes[n], 1.0 / static_cast<double>(n + 1), 1e-6);
  EXPECT_EQ(Board()[1], ".....") << "every box is cleared, heard or not";
}

TEST_F(TessmoveWithMainGame, WithTheMainMusicOffEachPressOfTheMusicControlSwitchesItOn) {
  user->SetSettingsByType(SettingType::BGMusic, 1);  // off
  Load();
  SoundManager& sound = *SoundManager::Instance;
  EXPECT_TRUE(sound.bgmSource->mute);
  // Two presses are needed: a control that flipped the mute would pass the first and have the
  // music off again after the second.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/MenuButtons/ButtonMusic"));
    EXPECT_FALSE(sound.bgmSource->mute) << press;
  }
  EXPECT_EQ(user->GetSettingsByType(SettingType::BGMusic), 1) << "the main game's setting is never written";
}

// Uses the plain fixture, so there is no player state to report to.
TEST_F(TessmoveTest, WithoutTheMainGameHomeStaysAndTheSoundIsMuted) {
  Load();
  Play();
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonHome"));
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/PausePanel/MenuButtons/HomeBtn"));
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), kTessmoveScene);
  EXPECT_TRUE(SoundManager::Instance->bgmSource->mute);
  EXPECT_TRUE(SoundManager::Instance->sfxSource->mute);
}

TEST_F(TessmoveTest, TheCameraEasesAfterTheFigureOnlyInPlay) {
  Load();
  auto* camera = engine::Camera::main()->gameObject().GetComponent<CameraController>();
  const engine::Vector3 distance = camera->originalDistance;
  // Moves the figure by hand, so the camera has a gap to close and its standing still means
  // something.
  Figure().transform().SetPosition(Figure().transform().position() + engine::Vector3{1, 0, 0});
  const engine::Vector3 before = camera->transform().position();
  runner.Frames(10);
  EXPECT_EQ(camera->transform().position(), before) << "it stays before the run";
  Play();
  NoNewBoxes();
  Lay({"....P"});
  runner.RunFor(1);
  const engine::Vector3 goal = Figure().transform().position() + distance;
  // Easing closes in on the goal without having to land on it, hence the tolerance after 30
  // frames.
  EXPECT_NEAR(camera->transform().position().x, goal.x, 0.01);
  EXPECT_NEAR(camera->transform().position().z, goal.z, 0.01);
}

// A carousel on a circle of four characters, as a character-selection scene would hold it.
class TessmoveCarousel : public testing::Test {
 protected:
  void SetUp() override { Build(4); }
  // The registry is filled and the scroller's style, radius and camera are set before the step,
  // whose frame builds the carousel from them. Only the first character is free; the prices run 0,
  // 100, 200 and on.
  void Build(int count) {
    auto* registry = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    for (int i = 0; i < count; ++i)
      registry->characters.push_back([i](GameObject* parent) {
        GameObject* object = GameObject::Create("Character" + std::to_string(i), parent);
        auto* character = object->AddComponent<Character>();
        character->characterName = "hero" + std::to_string(i);
        character->isFree = i == 0;
        character->price = 100 * i;
        return object;
      });
    GameObject* view = GameObject::Create("CarouselCamera");
    view->AddComponent<engine::Camera>();
    scroller = GameObject::Create("CharacterScroller")->AddComponent<CharacterScroller>();
    scroller->scrollerStyle = CharacterScroller::ScrollerStyle::Circle;
    scroller->characterScrollerRadius = 10;
    scroller->characterScrollerCamera = view->handle();
    runner.Step();
  }
  // Takes the angle in places, the spacing between two neighbours being 1, so 1.5 lies midway
  // between the second and third characters. Returns -1 if no copy is found.
  int IndexAt(float places) {
    scroller->currentAngle = scroller->characterAngleSpace * places;
    GameObject* copy = scroller->FindCharacterNearestToCenterCircleVer();
    return copy ? copy->GetComponent<Character>()->characterSequenceNumber : -1;
  }
  engine::Runner runner{1.0 / 30};
  CharacterScroller* scroller = nullptr;
};

TEST_F(TessmoveCarousel, OnTheCircleHalvesGoToTheEvenPlaceAndThePlacePastTheLastWrapsToTheFirst) {
  EXPECT_FLOAT_EQ(scroller->characterAngleSpace, std::numbers::pi_v<float> / 2);
  EXPECT_FALSE(engine::GameObject::Find("CarouselCamera")->GetComponent<engine::Camera>()->orthographic);
  struct Case {
    float places;
    int index;
  };
  // 1.5 and 2.5 both go to 2, the even neighbour; 3.5 goes to 4, which is one past the last index
  // and wraps to 0.
  const Case cases[] = {{1.5f, 2}, {3.5f, 0}, {2.5f, 2}, {0.4f, 0}, {2.6f, 3}};
  for (const Case& c : cases) EXPECT_EQ(IndexAt(c.places), c.index) << c.places;
  // The first character stands in front of the centre, the second a quarter turn on.
  scroller->currentAngle = 0;
  for (std::size_t i = 0; i < 2; ++i)
    scroller->MoveAndScaleCircleVer(scroller->listCharacter[i]->transform(), {}, static_cast<int>(i));
  const engine::Vector3 front = scroller->listCharacter[0]->transform().localPosition;
  const engine::Vector3 side = scroller->listCharacter[1]->transform().localPosition;
  // At radius 10 and angle 0 the first character is at z = -10, and the second, pi/2 further, at x
  // = 10. Scale runs from the maximum in front to the minimum already at the quarter turn.
  EXPECT_NEAR(front.z, -10, 1e-4);
  EXPECT_NEAR(side.x, 10, 1e-4);
  EXPECT_FLOAT_EQ(scroller->listCharacter[0]->transform().localScale.x, scroller->maxScale);
  EXPECT_FLOAT_EQ(scroller->listCharacter[1]->transform().localScale.x, scroller->minScale);
}

TEST_F(TessmoveCarousel, ASnapOnTheCircleEndsOnThePlaceAndSelectingStoresIt) {
  // 2.3 places is nearest to place 2, so the snap has 0.3 of a place to turn back.
  scroller->currentAngle = scroller->characterAngleSpace * 2.3f;
  scroller->currentCharacter = scroller->FindCharacterNearestToCenterCircleVer()->handle();
  scroller->StartCoroutine(scroller->SnapAndRotateCircleVer());
  runner.Frames(30);
  EXPECT_NEAR(scroller->currentAngle, scroller->characterAngleSpace * 2, 0.011);
  scroller->SelectCharacter();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CharacterManager::CURRENT_CHARACTER_KEY), 2);
  EXPECT_FALSE(scroller->currentCharacter->GetComponent<Character>()->Unlock()) << "unlocking writes nothing";
  // This character is not free, so the stored key is what makes it count as unlocked.
  engine::PlayerPrefs::SetInt("HERO2", 1);
  EXPECT_TRUE(scroller->currentCharacter->GetComponent<Character>()->IsUnlocked()) << "the upper-cased name is the key";
}

// Three characters stand 2 pi / 3 apart, and that spacing matters. With four, a frame's share
// would be about 1.75 of the turn left: an uncut snap would overshoot by less each time and still
// settle, hiding the fault this guards against. SetUp replaces the parent's, so just one carousel
// is built.
class TessmoveCarouselOfThree : public TessmoveCarousel {
 protected:
  void SetUp() override { Build(3); }
};

TEST_F(TessmoveCarouselOfThree, ASnapOnTheCircleNeverStepsPastItsPlace) {
  // A frame's share of the turn left is 1/30 / 0.3 x 10 x 2 pi / 3, more than twice the
  // turn: each step is cut to what is left, or the snap would swing ever wider.
  scroller->currentAngle = scroller->characterAngleSpace * 1.2f;
  scroller->StartCoroutine(scroller->SnapAndRotateCircleVer());
  // The start is 0.2 of a place off, about 0.42 radians. Uncut steps of 2.33 times the rest would
  // leave about 0.56, 0.74 and then 0.98, so three frames tell the two apart.
  runner.Frames(3);
  EXPECT_NEAR(scroller->currentAngle, scroller->characterAngleSpace, 0.011);
}

}  // namespace
}  // namespace Tessmove
