// The design carousel: its set-up, swipes and snaps, unlocking and choosing, the spin
// and its turn-back; and the screenshot a death leaves.
#include <cmath>
#include <string>
#include <vector>

#include "arcade/TwinBallsFixture.h"
#include "arcade/kit/TemplateServices.h"
#include "arcade/twinballs/Character.h"
#include "arcade/twinballs/CharacterScroller.h"
#include "arcade/twinballs/Followers.h"
#include "arcade/twinballs/TemplateComponents.h"
#include "arcade/twinballs/TwinBallsTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {
namespace {

using engine::GameObject;

// Drives the built scene through the controls and pointer a player would use, then reads the
// carousel's state from its singleton. Most tests load the scene, open the carousel and step a
// fixed 1/30 second frame at a time, so positions, angles and timers can be worked out exactly.
// The helpers look the carousel up afresh on each call, and they are usable only once the scene
// has built it. Stored preferences, the wallet, the audio log and the time scale are shared state,
// so tests set, clear or restore what they measure.
class TwinBallsCarousel : public TwinBallsTest {
 protected:
  // The start panel's control, then the carousel's first frame.
  void Open() {
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller's
    // own checks follow even when the click found nothing.
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonDesigns"));
    runner.Step();
    runner.Step();
  }
  static CharacterScroller& Carousel() { return *CharacterScroller::Instance; }
  // The index is the place in the list and is not checked, so callers keep it below the list's
  // size. Copy 9 is the tenth design.
  static GameObject& Copy(int i) { return *Carousel().listCharacter[static_cast<std::size_t>(i)].get(); }
  // Gives -1 when no design is current, a value no list index can match.
  static int CurrentIndex() {
    GameObject* current = Carousel().currentCharacter.get();
    return current ? current->GetComponent<Character>()->characterSequenceNumber : -1;
  }
  static std::vector<float> LocalXs() {
    std::vector<float> xs;
    for (const auto& copy : Carousel().listCharacter) xs.push_back(copy->transform().localPosition.x);
    return xs;
  }
  // A missing object and one under an inactive parent both give false, so a negative check alone
  // does not prove that the path exists.
  static bool Shown(const char* path) {
    GameObject* object = GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  // A swipe as the pointer makes it: down, then held at each point for a frame, then up.
  void Swipe(engine::Vector2 from, const std::vector<engine::Vector2>& through) {
    // The press gets a frame of its own, so the first move is measured from a position the
    // carousel has already seen.
    engine::DeviceInput::PressPointer(from);
    runner.Step();
    for (engine::Vector2 p : through) {
      engine::DeviceInput::MovePointer(p);
      runner.Step();
    }
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
};

TEST_F(TwinBallsCarousel, ItOpensFromTheStartPanelAwayFromTheCourseWithTheDesignsInALineOnTheirLayer) {
  Load();
  Open();
  EXPECT_FALSE(Shown("Canvas")) << "the game's canvas gives way";
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Camera"));
  ASSERT_EQ(Carousel().listCharacter.size(), 10u);
  EXPECT_EQ(CurrentIndex(), 9) << "the registry's current design";
  // Designs stand 3 units apart with the current one at 0, so design i is at (i - 9) x 3: design 0
  // at -27, design 8 at -3.
  const std::vector<float> expected{-27, -24, -21, -18, -15, -12, -9, -6, -3, 0};
  EXPECT_EQ(LocalXs(), expected);
  const int layer = engine::LayerMask::NameToLayer("CharacterSelectionUI");
  EXPECT_EQ(Copy(0).layer(), layer);
  // The child is checked as well as the root, because each object has its own layer and setting
  // the root's alone would leave the balls behind.
  EXPECT_EQ(Copy(0).FindChild("Ball A")->layer(), layer);
  EXPECT_GT(Copy(0).transform().position().x, 50) << "far from the course";
  EXPECT_EQ(Copy(9).transform().localScale, (engine::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(Copy(9).transform().position().z, 2) << "brought forward";
  // The neighbour is 3 units away, beyond the 1.5 within which designs grow, so it keeps its plain
  // size.
  EXPECT_EQ(Copy(8).transform().localScale, engine::Vector3::One());
  EXPECT_NE(Copy(3).GetComponent<PlayerController>(), nullptr) << "a copy carries the pair's components";
  EXPECT_TRUE(Carousel().isCurrentCharacterRotating);
  runner.RunFor(1);
  // The opening frame has already turned it by 30 / 30 = 1 degree, and the second that follows
  // adds 30. The tolerance allows for one frame more or less.
  EXPECT_NEAR(Copy(9).transform().eulerAngles().z, 31, 1.5) << "30 degrees a second about its own z";
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/ButtonSelect")) << "design 9 is free";
  EXPECT_FALSE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/Price"));
  ASSERT_TRUE(engine::ui::Input::Click("CharacterSelectionUI/Carousel Canvas/Panel/ButtonBack"));
  EXPECT_TRUE(Shown("Canvas/StartPanel"));
  EXPECT_FALSE(Shown("CharacterSelectionUI"));
}

TEST_F(TwinBallsCarousel, WithFewerThanTenDesignsItStartsOnTheLast) {
  // Must be set before Load, since the scene's build runs it before the objects wake and the
  // carousel reads the list.
  customize = [] {
    auto& designs = GameObject::Find("CharacterManager")->GetComponent<CharacterManager>()->characters;
    designs.resize(4);
  };
  Load();
  Open();
  ASSERT_EQ(Carousel().listCharacter.size(), 4u);
  // The full set starts on index 9, which a list of four does not have, so the last index, 3, is
  // taken.
  EXPECT_EQ(CurrentIndex(), 3);
  EXPECT_EQ(LocalXs(), (std::vector<float>{-9, -6, -3, 0}));
}

TEST_F(TwinBallsCarousel, FreeAndUnlockedDesignsUnlockForNothingAndExactlyThePriceLeavesNone) {
  Load();
  struct Case {
    const char* name;
    int price;
    bool isFree, storedUnlocked;
    int coins;
    bool unlocks;
    int coinsLeft;
  };
  // The last two rows hold the limit: 30 coins against a price of 30 unlock and leave 0, while 29
  // unlock nothing and stay 29. The first two rows keep their 5 coins because nothing is charged.
  const Case cases[] = {
      {"Free", 30, true, false, 5, true, 5},      {"Bought", 30, false, true, 5, true, 5},
      {"Exact", 30, false, false, 30, true, 0},   {"Short", 30, false, false, 29, false, 29},
  };
  for (const Case& c : cases) {
    if (c.storedUnlocked) engine::PlayerPrefs::SetInt("BOUGHT", 1);
    GameObject* copy = engine::Instantiate(DesignTemplate({c.name, c.price, c.isFree, {}}), {50, 0, 0},
                                           engine::Quaternion::Identity());
    auto* design = copy->GetComponent<Character>();
    // The wallet is shared by the cases, so each sets its own sum before unlocking.
    CoinManager::Instance->Coins = c.coins;
    EXPECT_EQ(design->Unlock(), c.unlocks) << c.name;
    EXPECT_EQ(CoinManager::Instance->Coins, c.coinsLeft) << c.name;
    EXPECT_EQ(design->IsUnlocked(), c.unlocks) << c.name;
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EXACT"), 1) << "stored under the upper-case name";
  // A free design is open by its flag alone, so unlocking it writes no preference.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("FREE"));
}

TEST_F(TwinBallsCarousel, SmallOrSteepPointerMovesMoveNothingAndTheirReleaseDoesNotSnap) {
  Load();
  Open();
  const std::vector<float> before = LocalXs();
  // Clears what opening the carousel may have played, so the count below covers the swipes only.
  engine::AudioLog::Clear();
  Swipe({500, 900}, {{504, 900}});              // under 5 pixels sideways
  // Each move here goes 60 pixels sideways, well past the 5 needed, so only the 40 pixels of climb
  // can rule it out.
  Swipe({500, 900}, {{560, 940}, {620, 980}});  // more than 30 up
  Swipe({500, 900}, {{440, 860}});              // more than 30 down
  EXPECT_EQ(LocalXs(), before);
  EXPECT_EQ(PlaysOf("tick"), 0);
  // The release snaps only after a move that counted, so this flag staying false is what keeps the
  // tick and the snap away.
  EXPECT_FALSE(Carousel().hasMoved);
  EXPECT_EQ(CurrentIndex(), 9);
}

TEST_F(TwinBallsCarousel, ASwipeSlidesEveryDesignByItsSpeedAndTheReleaseSnapsTheNearest) {
  Load();
  Open();
  engine::AudioLog::Clear();
  engine::DeviceInput::PressPointer({500, 900});
  runner.Step();
  engine::DeviceInput::MovePointer({600, 900});
  runner.Step();
  // 100 pixels in a frame: 100 / (1/30) / 10 x 0.25 x (1/30) = 2.5 units to the right.
  EXPECT_NEAR(Copy(8).transform().localPosition.x, -0.5f, 1e-4);
  // All designs shift by the same 2.5 units: design 8 goes from -3 to -0.5 and design 9 from 0 to
  // 2.5.
  EXPECT_NEAR(Copy(9).transform().localPosition.x, 2.5f, 1e-4);
  EXPECT_FALSE(Carousel().isCurrentCharacterRotating) << "the swipe stops the spin";
  // Half a space from the centre: 1 - 0.5 / 1.5 of the way to the largest size and forward.
  EXPECT_NEAR(Copy(8).transform().localScale.x, 1 + (1 - 0.5f / 1.5f) * 0.5f, 1e-4);
  EXPECT_NEAR(Copy(8).transform().localPosition.z, (1 - 0.5f / 1.5f) * 2, 1e-4);
  engine::DeviceInput::ReleasePointer();
  runner.Step();
  // Design 8 is 0.5 from the centre and design 9 is 2.5, so the release makes 8 current at once,
  // before the snap has moved it there.
  EXPECT_EQ(CurrentIndex(), 8);
  EXPECT_EQ(PlaysOf("tick"), 1);
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/LockIcon")) << "a locked design, just released";
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/ButtonLocked")) << "60 coins, none held";
  EXPECT_FALSE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/ButtonSelect"));
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/Price"));
  runner.RunFor(0.4);  // the snap takes 0.3 s
  EXPECT_NEAR(Copy(8).transform().localPosition.x, 0, 1e-4);
  // The snap carries the whole line by the 0.5 that design 8 lacked, so the spacing of 3 is kept.
  EXPECT_NEAR(Copy(9).transform().localPosition.x, 3, 1e-4);
  EXPECT_NEAR(Copy(8).transform().localScale.x, 1.5f, 1e-4);
  EXPECT_TRUE(Carousel().isCurrentCharacterRotating);
  CoinManager::Instance->Coins = 60;
  // The buttons follow the wallet in the carousel's frame update, so new coins show only after a
  // step.
  runner.Step();
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/ButtonUnlock")) << "now affordable";
  ASSERT_TRUE(engine::ui::Input::Click("CharacterSelectionUI/Carousel Canvas/Panel/ButtonUnlock"));
  // The click itself pays the price of 60 and swaps the buttons; no frame is run before these
  // checks.
  EXPECT_EQ(CoinManager::Instance->Coins, 0);
  EXPECT_TRUE(Shown("CharacterSelectionUI/Carousel Canvas/Panel/ButtonSelect"));
  EXPECT_EQ(PlaysOf("unlock"), 1);
}

TEST_F(TwinBallsCarousel, AStepWhileTheClockStandsStillMovesNothing) {
  Load();
  Open();
  const std::vector<float> before = LocalXs();
  // With a scale of 0 a frame has no length, and a speed found by dividing pixels by that length
  // would be infinite or not a number.
  engine::Time::SetTimeScale(0);
  engine::DeviceInput::PressPointer({500, 900});
  runner.Step();
  engine::DeviceInput::MovePointer({700, 900});
  runner.Step();
  // Shows that the 200 pixel move was taken as a swipe, so the unchanged positions come from the
  // stopped clock and not from the pointer limits.
  EXPECT_TRUE(Carousel().hasMoved);
  EXPECT_EQ(LocalXs(), before) << "no time passed: the swipe has no speed";
  for (float x : LocalXs()) EXPECT_TRUE(std::isfinite(x));
  // The time scale belongs to the engine, not to this scene, so it is put back for whatever runs
  // next.
  engine::Time::SetTimeScale(1);
}

TEST_F(TwinBallsCarousel, OfTwoDesignsAsNearTheCentreTheEarlierIsTheNearest) {
  Load();
  Open();
  // Parks every design 10 or more units out, so only the two placed next compete. Both are 1.5
  // from the centre, and a tie must leave the one found first, index 2, in place.
  for (int i = 0; i < 10; ++i) Copy(i).transform().localPosition = {10.0f + static_cast<float>(i), 0, 0};
  Copy(6).transform().localPosition = {1.5f, 0, 0};
  Copy(2).transform().localPosition = {-1.5f, 0, 0};
  EXPECT_EQ(Carousel().FindCharacterNearestToCenter(), &Copy(2));
}

TEST_F(TwinBallsCarousel, AChoiceIsStoredAndTheNewPairIsStillTheTenthDesign) {
  Load();
  runner.RunFor(0.2);
  Open();
  // A handle is kept rather than a pointer, because it can still be asked about the pair after the
  // pair has been destroyed.
  const engine::Handle<GameObject> old = Pair()->gameObject().handle();
  // Sets the current design directly, so the choice does not depend on swiping and snapping.
  Carousel().currentCharacter = Copy(3).handle();
  Carousel().SelectCharacter();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CharacterManager::CURRENT_CHARACTER_KEY), 3);
  EXPECT_FALSE(old) << "the old pair goes at once";
  runner.Step();
  ASSERT_NE(Pair(), nullptr);
  EXPECT_EQ(Pair()->gameObject().name(), "Pair Saturn");
  EXPECT_EQ(Pair()->transform().position(), Flow().originalPlayerPosition);
  runner.RunFor(0.1);
  EXPECT_EQ(CameraController::Instance->playerTransform.get(), &Pair()->gameObject()) << "0.05 s later";
}

TEST_F(TwinBallsCarousel, ATurnBackTimesItselfByTheYAnglesSoADesignSpunAboutZKeepsItsAngle) {
  Load();
  Open();
  GameObject& current = Copy(9);
  // Ends the spin without a turn-back, so the angles set by hand below are not changed by the
  // carousel.
  Carousel().StopRotateCurrentCharacter(false);
  current.transform().SetEulerAngles({0, 0, 40});
  Carousel().StopRotateCurrentCharacter(true);
  runner.RunFor(0.5);
  // The y angle is 0, so the turn-back has a length of 0 / 180 seconds and leaves the 40 degrees
  // about z alone.
  EXPECT_NEAR(current.transform().eulerAngles().z, 40, 1e-3);
  current.transform().SetEulerAngles({0, 90, 0});
  Carousel().StopRotateCurrentCharacter(true);
  runner.RunFor(0.2);  // 90 degrees at 180 a second: half a second
  // After 0.2 of the 0.5 seconds an even turn has covered 36 of the 90 degrees and stands near 54;
  // the wide limits leave room for a frame either way.
  EXPECT_GT(current.transform().eulerAngles().y, 20);
  EXPECT_LT(current.transform().eulerAngles().y, 70);
  runner.RunFor(0.3);
  EXPECT_NEAR(current.transform().eulerAngles().y, 0, 1e-3);
}

TEST_F(TwinBallsCarousel, ADeathFillsTheCapturedScreenshotWithWhatTheMainCameraDraws) {
  customize = [] {
    if (GameObject* gate = GameObject::Find("Obstacle Gate")) engine::DestroyImmediate(gate);
    // The wall is 12 units wide and stands where the gate was, so the falling pair cannot miss it
    // and the run ends without any taps.
    engine::Instantiate(ObstacleTemplate({"Floor", {{"Floor", ObstaclePiece::Kind::Wall, {}, {12, 0.6f, 1}}}, {}}),
                        {0, kFirstObstacleY, 0}, engine::Quaternion::Identity());
  };
  Load();
  ScreenshotSharer* sharer = ScreenshotSharer::GetInstance();
  ASSERT_NE(sharer, nullptr);
  EXPECT_TRUE(sharer->gameObject().survivesLoads());
  EXPECT_EQ(sharer->sharedImageFormat, ImageFormat::PNG);
  EXPECT_EQ(sharer->CapturedScreenshot, nullptr);
  Play();
  ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 600));
  // The picture is taken after the state changes, so a few frames pass before it is read.
  runner.Frames(3);
  ASSERT_NE(sharer->CapturedScreenshot, nullptr);
  const engine::Texture2D& shot = *sharer->CapturedScreenshot;
  EXPECT_EQ(shot.width(), 1080);
  EXPECT_EQ(shot.height(), 1920);
  EXPECT_EQ(shot.format(), engine::TextureFormat::RGB24);
  EXPECT_FALSE(shot.hasMipChain());
  // Without the window the picture is cleared to the camera's background.
  const engine::Color sky = engine::Camera::main()->backgroundColor;
  // This is the middle pixel of the 1080 by 1920 picture. The tolerance covers rounding to 8 bits
  // a channel, where one step is about 0.004.
  EXPECT_NEAR(shot.GetPixel(540, 960).b, sky.b, 0.01);
  EXPECT_EQ(engine::Camera::main()->targetTexture, nullptr) << "the camera draws on the screen again";
}

}  // namespace
}  // namespace Gyrolet
