/*
 * Checks what stands on the ground: the mimics that hold gold in numbered slots, and the tiles
 * that jump ahead of the camera. The hoards are written to the save before "Main" is loaded,
 * because the load sets up the mimics from them. Some tests call DelMimic directly, others send a
 * tap through camera, pointer and field. The outcome is read from the gold, the save's slots and
 * counters, and the animators' trigger logs.
 */
#include <string>
#include <vector>

#include "core/world/FieldFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

class Ground : public FieldTest {
 protected:
  // A save whose mimic slots hold these hoards (slot number, gold).
  void LoadWithHoards(std::initializer_list<std::pair<int, double>> hoards) {
    // Must come before LoadMain; a hoard written later would bring no mimic.
    for (auto [slot, gold] : hoards) Save().ChestMonster[slot] = gold;
    LoadMain();
    // Closes the small-game window if there is one, since a tap that lands on the UI does not
    // reach the field.
    if (SmallGameView* window = UIControl::Instance->GetSmallGameView()) window->Close();
  }
  // Null when the slot holds no mimic, so callers that follow the pointer need a slot with a
  // hoard.
  static engine::GameObject* Mimic(int slot) { return Scenery().GetMimic(std::to_string(slot)); }
  // A tap of the player's finger on the field at a world point.
  void TapAt(engine::Vector3 world) {
    // The screen point is worked out at the moment of the tap, as the camera moves with the hero.
    // Press and release each get a frame of their own, so that the field sees both.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine::DeviceInput::PressPointer({screen.x, screen.y});
    runner.Step();
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  void TapMimic(int slot) { TapAt(Mimic(slot)->transform().position() + engine::Vector3{0, 0.4f, 0}); }
  int Clicks() const { return Save().Statistics[StatisticType::ClickNum]; }
};

TEST_F(Ground, ASaveRestoresExactlyTheMimicsWhoseSlotsHoldGold) {
  LoadWithHoards({{4, 50}});
  for (int slot = 1; slot <= SceneControl::kMimicSlots; ++slot)
    EXPECT_EQ(Mimic(slot) != nullptr, slot == 4) << "slot " << slot;
  EXPECT_TRUE(Mimic(4)->CompareTag("Mimic"));
  // AddMimic returns an empty string when it refuses the slot.
  EXPECT_EQ(Scenery().AddMimic("4", "50"), "") << "an occupied slot takes no second mimic";
  EXPECT_EQ(Scenery().AddMimic("11", "1"), "") << "nor does a slot that is not there";
}

TEST_F(Ground, AMimicBreaksAtTheSecondTapOnItAndATapOnAnotherMovesTheMark) {
  LoadWithHoards({{3, 500}, {5, 700}});
  const double gold = Gold();
  // No two of these taps in a row fall on the same mimic, so each one just moves the mark. The
  // mark ends on 3, and the next tap there breaks it.
  for (int slot : {3, 5, 3}) Scenery().DelMimic(std::to_string(slot));
  EXPECT_EQ(Gold(), gold) << "three first taps";
  EXPECT_EQ(Save().ChestMonster[3], 500);
  Scenery().DelMimic("3");
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_EQ(Save().ChestMonster[3], 0);
  int flinches = 0;
  // Either flinch counts, whichever side it was hit from. Mimic 5 was tapped once and so flinched
  // once, and the breaking of mimic 3 did not touch it.
  for (const std::string& trigger : Mimic(5)->GetComponent<PixelMonster>()->animator->triggerLog())
    flinches += trigger == "InjuredFront" || trigger == "InjuredBack";
  EXPECT_EQ(flinches, 1);
}

TEST_F(Ground, TwoTapsOnAMimicPayItsHoardAndItVanishesOneAndAHalfSecondsLater) {
  LoadWithHoards({{4, 1000}});
  // The mimic is destroyed during the test; the handle can tell so afterwards, where a plain
  // pointer could not.
  engine::Handle<engine::GameObject> mimic = Mimic(4)->handle();
  const double gold = Gold();
  TapMimic(4);
  TapMimic(4);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(user->GetMonsterDataByID(2001)->LCO, 0);
  EXPECT_EQ(reports.numbers, (std::vector<ReportLog::Number>{{1000, fieldviews::RewardKind::Gold}}));
  EXPECT_EQ(Save().Statistics[StatisticType::DevilsEyeClickMimicNum], 1);
  EXPECT_EQ(mimic->FindChild("Head Effect")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::Thetreasurechestmonsterexploded));
  // The runs end 1.4 s and 1.6 s after the second tap, on either side of the 1.5 s.
  runner.RunFor(1.4);
  EXPECT_TRUE(mimic);
  runner.RunFor(0.2);
  EXPECT_FALSE(mimic);
}

TEST_F(Ground, EveryTapOnTheFieldCountsButTapsOverTheUIDoNot) {
  LoadWithHoards({{2, 10}});
  TapMimic(2);
  // A point with no mimic, to show that the count is for taps on the field and not for hits.
  TapAt({1, 3, 0});
  EXPECT_EQ(Clicks(), 2);

  engine::GameObject* panel = engine::ui::CreateUIObject("Panel", engine::GameObject::Find("UIControl"));
  panel->AddComponent<engine::ui::Image>();
  // Large enough to cover the whole view, so the tap below meets the panel wherever the mimic
  // appears on the screen.
  engine::ui::GetRectTransform(panel)->SetSizeDelta({5000, 5000});
  runner.Step();
  TapMimic(2);
  EXPECT_EQ(Clicks(), 2);
  // This mimic had its first tap above, so a further one getting through could have broken it and
  // emptied the slot.
  EXPECT_EQ(Save().ChestMonster[2], 10) << "the mimic was not hit either";
}

TEST_F(Ground, MimicsSnapTogetherEveryTwoToFiveGameSeconds) {
  LoadWithHoards({{2, 10}, {7, 10}});
  auto snaps = [](int slot) {
    int n = 0;
    for (const std::string& trigger : Mimic(slot)->GetComponent<PixelMonster>()->animator->triggerLog())
      n += trigger == "Attack";
    return n;
  };
  std::vector<int> snapSeconds;
  // 40 s at 60 frames a second. With gaps of 5 s at the longest that gives at least 40 / 5 = 8
  // snaps, the number asked for below.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    const int before = snaps(2);
    runner.Step();
    // Taken from the whole-second game timer, so the gaps compared below are whole numbers and
    // both 2 and 5 are allowed.
    if (snaps(2) > before) snapSeconds.push_back(user->m_CurrentTimer);
    // Compared in every frame, so the two must snap in the same frame and not merely equally
    // often.
    EXPECT_EQ(snaps(2), snaps(7));
  }
  ASSERT_GE(snapSeconds.size(), 8u);
  for (std::size_t n = 1; n < snapSeconds.size(); ++n) {
    EXPECT_GE(snapSeconds[n] - snapSeconds[n - 1], 2);
    EXPECT_LE(snapSeconds[n] - snapSeconds[n - 1], 5);
  }
}

TEST_F(Ground, ATileJumpsAheadByTheGroundsWidthOnceTheCameraIsMoreThan33Past) {
  LoadWithHoards({});
  CameraFollow& follow = *Field().GetCameraFollow();
  // Without a target the camera stays where the test puts it instead of moving after the hero.
  follow.target.reset();
  engine::GameObject& tile = *Scenery().GetGroundList().front();
  ASSERT_EQ(tile.name(), "massif5");
  tile.transform().SetPosition({0, 0, 1});
  // Exactly 3.3 past the tile is not yet enough; 3.31 is. The tile then moves on by 7.15, and the
  // list keeps its 13 tiles because it is moved and not replaced.
  follow.transform().SetPosition({3.3f, 0, 0});
  runner.Step();
  EXPECT_EQ(tile.transform().position().x, 0);
  follow.transform().SetPosition({3.31f, 0, 0});
  runner.Step();
  EXPECT_FLOAT_EQ(tile.transform().position().x, 7.15f);
  EXPECT_EQ(Scenery().GetGroundList().size(), 13u);
}

}  // namespace
