/*
 * Drives the strip of monster tiles on the main screen and compares each tile with the meter
 * stored in the player's data. An unlocked monster's meter gains 1 per game second and 0.2 per tap
 * up to its maximum, and tapping a full one empties it and sends a rush. Writing a meter does not
 * redraw its tile, so tests call Reflash or let game time pass before reading it. The later tests
 * cover the pause during a challenge and the two buttons whose red dots depend on the first
 * ascension and on markers kept in PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CurrencyConfig.h"
#include "config/InheritsConfig.h"
#include "core/world/GameControl.h"
#include "core/world/PixelMonster.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/HudFixture.h"
#include "ui/MonstersView.h"

namespace {

using engine::GameObject;

// Starts each test with monsters 2001 and 2002 unlocked and the other four locked. The stored
// settings are wiped first, because a marker left by an earlier test would keep a button's red dot
// off.
class MonstersViewTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    for (int id : {2001, 2002, 2003, 2004, 2005, 2009})
      user->GetMonsterStatisticsDataByID(id, 0)->S = id <= 2002 ? InfoState::U : InfoState::N;
    Load();
  }
  // Kept apart from SetUp so that a test can load the scene a second time as a new start would.
  // The strip pointer is fetched again on each load.
  void Load() {
    LoadMain();
    strip = UIControl::Instance->GetMonstersView();
    ASSERT_NE(strip, nullptr);
    strip->Init();
  }
  // Tiles are looked up by monster id in the strip's dictionary, as their object name carries no
  // id.
  GameObject* Tile(int id) const { return strip->m_Info.Get(id)->get(); }
  // Returns a reference into the player's data, so a test can set the meter as well as read it.
  double& Meter(int id) { return user->GetMonsterDataByID(id)->M; }
  bool RedDot(const char* button) const { return strip->gameObject().FindChild(button)->FindChild("RedDot")->activeSelf(); }
  // Counts the floating numbers now showing for monsters, which tells how many feeds really added
  // something.
  int StripNumbers() const {
    int count = 0;
    for (const auto& child : View(ViewType::FloatingView)->FindChild("FloatingText")->children())
      if (child->activeSelf() && !child->IsDestroyed() && child->name() == "ObjMonster") ++count;
    return count;
  }

  MonstersView* strip = nullptr;
};

TEST_F(MonstersViewTest, OneTilePerMonsterInTableOrderAndLockedOnesCovered) {
  std::vector<int> ids;
  for (const auto& [id, tile] : strip->m_Info) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2009}));
  EXPECT_FALSE(Tile(2001)->FindChild("LockGrey")->activeSelf());
  EXPECT_TRUE(Interactable(Tile(2001)));
  EXPECT_TRUE(Tile(2003)->FindChild("LockGrey")->activeSelf());
  EXPECT_FALSE(Interactable(Tile(2003)));
  EXPECT_EQ(Tile(2001)->name(), "MonsterInfo");
  const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2002);
  EXPECT_EQ(SpriteOf(Tile(2002)->FindChild("Image")), info->GetMonsterFormInfo(0)->Icon);

  const double unlockedBefore = Meter(2001);
  RunGameSeconds(3);
  // Three game seconds add 3 to the unlocked meter, while the locked one stays at 0 even when it
  // is tapped.
  EXPECT_DOUBLE_EQ(Meter(2001), unlockedBefore + 3);
  EXPECT_DOUBLE_EQ(Meter(2003), 0);
  EXPECT_EQ(TextAt(Tile(2001), "Bar/Text"), std::to_string(static_cast<int>(Meter(2001))) + ".0/30");
  EXPECT_FLOAT_EQ(Tile(2001)->FindChild("Bar")->GetComponent<engine::ui::Slider>()->value(),
                  static_cast<float>(Meter(2001) / 30));
  engine::ui::Input::Click(Tile(2003));
  EXPECT_DOUBLE_EQ(Meter(2003), 0);
}

// A monster the store delivers (its bottles paid) is unlocked on the strip at once.
TEST_F(MonstersViewTest, AMonsterBoughtInTheStoreIsUnlockedOnTheStripAtOnce) {
  // Registers store entry 6 as selling monster 2003; the callback below receives the entry's id,
  // not the monster's.
  GameConfig::Instance->m_CurrencyConfig->InitStore(6, "怪兽", -3, CommodityType::Monster, 2003, StoreType::Store1);
  ASSERT_TRUE(Tile(2003)->FindChild("LockGrey")->activeSelf());
  user->CallbackCurrencyMonster(6);
  EXPECT_FALSE(Tile(2003)->FindChild("LockGrey")->activeSelf());
  EXPECT_TRUE(Interactable(Tile(2003)));
  // A frame is run so that a tile marked for destruction would be gone by now. Six tiles and a
  // living 2003 show that the tile was updated in place.
  runner.Frames(1);
  EXPECT_EQ(strip->m_Info.size(), 6u);
  EXPECT_FALSE(Tile(2003)->IsDestroyed());
}

TEST_F(MonstersViewTest, AFullMeterShowsBlueAndATapSendsTheRush) {
  Meter(2001) = 30;
  strip->Reflash(2001);
  EXPECT_EQ(SpriteOf(Tile(2001)), Icon("Blue"));
  EXPECT_FALSE(Tile(2001)->FindChild("Bar")->activeSelf());

  engine::ui::Input::Click(Tile(2001));
  EXPECT_DOUBLE_EQ(Meter(2001), 0);
  // Counts the active monsters on the field that carry the anger flag; children without a
  // PixelMonster component are skipped by the null test.
  int rush = 0;
  for (const auto& child : GameControl::Instance->GetMonsterControl()->gameObject().children())
    if (const auto* monster = child->GetComponent<PixelMonster>(); monster && monster->MonsterAnger && child->activeSelf())
      ++rush;
  EXPECT_EQ(rush, 10);
  EXPECT_EQ(SpriteOf(Tile(2001)), Icon("Translucent"));
  EXPECT_TRUE(Tile(2001)->FindChild("Bar")->activeSelf());
  EXPECT_EQ(StripNumbers(), 0);  // the rush adds nothing to show
}

TEST_F(MonstersViewTest, TapsBeyondThirtyOneInOneSecondAddNothing) {
  Meter(2002) = 0;
  // No game time passes between the taps, so all 40 fall into one second. Only 31 count: 31 * 0.2
  // = 6.2.
  for (int tap = 0; tap < 40; ++tap) engine::ui::Input::Click(Tile(2002));
  EXPECT_NEAR(Meter(2002), 31 * 0.2, 1e-9);
  EXPECT_EQ(StripNumbers(), 31);
  EXPECT_EQ(TextAt(Tile(2002), "Bar/Text"), "6.2/60");
  // The next game second takes taps again.
  RunGameSeconds(1);
  // Read after the second has passed, since that second also adds its own income to the meter.
  const double afterTheSecond = Meter(2002);
  engine::ui::Input::Click(Tile(2002));
  EXPECT_NEAR(Meter(2002), afterTheSecond + 0.2, 1e-9);
}

TEST_F(MonstersViewTest, FeedingEveryMonsterReachesTheUnlockedOnesOnly) {
  // Only 0.05 short of its maximum of 30, so a feed of 0.1 would overshoot to 30.05 and has to be
  // cut. The partial gain still shows a number, hence two numbers for the first feed and just one
  // more for the second.
  Meter(2001) = 29.95;
  Meter(2002) = 0;
  strip->OnClickAll(0.1);
  EXPECT_DOUBLE_EQ(Meter(2001), 30);  // held at the maximum
  EXPECT_DOUBLE_EQ(Meter(2002), 0.1);
  EXPECT_DOUBLE_EQ(Meter(2003), 0);
  EXPECT_EQ(StripNumbers(), 2);
  strip->OnClickAll(0.1);  // a full meter takes nothing more
  EXPECT_EQ(StripNumbers(), 3);
}

TEST_F(MonstersViewTest, TheStripPausesDuringAChallenge) {
  Meter(2001) = 30;
  Meter(2002) = 10;
  // Brings the tile to 10.0 before the challenge starts, so that the unchanged text further down
  // proves the tile was not redrawn.
  strip->Reflash(2002);
  user->StartMatch(true);
  EXPECT_FALSE(Shown(View(ViewType::MonstersView)));
  RunGameSeconds(3);
  EXPECT_DOUBLE_EQ(Meter(2001), 30);
  EXPECT_DOUBLE_EQ(Meter(2002), 10);
  // Taps elsewhere still feed the meters, but the tiles wait for the challenge's end.
  strip->OnClickAll(0.1);
  EXPECT_DOUBLE_EQ(Meter(2002), 10.1);
  EXPECT_EQ(TextAt(Tile(2002), "Bar/Text"), "10.0/60");
  user->StartMatch(false);
  // The first second after the challenge redraws the tile and catches up: 10 + 0.1 fed during the
  // challenge + 1 of income = 11.1.
  RunGameSeconds(1);
  EXPECT_DOUBLE_EQ(Meter(2001), 30);
  EXPECT_EQ(TextAt(Tile(2002), "Bar/Text"), "11.1/60");
}

TEST_F(MonstersViewTest, BeforeTheFirstAscensionTheButtonsOnlyExplainThemselves) {
  EXPECT_FALSE(RedDot("ButtonMonster"));
  EXPECT_FALSE(RedDot("ButtonMedal"));
  engine::ui::Input::Click(strip->gameObject().FindChild("ButtonMonster"));
  GameObject* notice = UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::ConfirmInformation);
  EXPECT_TRUE(Shown(notice));
  EXPECT_EQ(TextAt(notice, "Text"), Text(TextType::WPText169));
  engine::ui::Input::Click(strip->gameObject().FindChild("ButtonMedal"));
  EXPECT_EQ(TextAt(notice, "Text"), Text(TextType::WPText170));
  // A tap made too early must leave no marker, or the red dot would never light once the ascension
  // comes.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ButtonMonster"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ButtonMedal"));
  EXPECT_FALSE(Shown(Window()->GetSmallGameViewDic(FunType::GameMedal)));
}

TEST_F(MonstersViewTest, AfterTheFirstAscensionEachDotStaysUntilItsButtonIsOpened) {
  Save().MagicArrayNum = 1;
  // The ascension count was written straight into the save, so the dots have to be refreshed by
  // hand here.
  strip->ShowButtonMonsterRedDot();
  strip->ShowButtonMedalRedDot();
  EXPECT_TRUE(RedDot("ButtonMonster"));
  EXPECT_TRUE(RedDot("ButtonMedal"));

  engine::ui::Input::Click(strip->gameObject().FindChild("ButtonMedal"));
  EXPECT_FALSE(RedDot("ButtonMedal"));
  EXPECT_TRUE(RedDot("ButtonMonster"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ButtonMedal"), 1);
  EXPECT_TRUE(Shown(Window()->GetSmallGameViewDic(FunType::GameMedal)));

  // A new start reads the marker from the stored settings.
  engine::PlayerPrefs::Reload();
  Load();
  EXPECT_FALSE(RedDot("ButtonMedal"));
  EXPECT_TRUE(RedDot("ButtonMonster"));

  engine::ui::Input::Click(strip->gameObject().FindChild("ButtonMonster"));
  EXPECT_FALSE(RedDot("ButtonMonster"));
  EXPECT_TRUE(Shown(UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::MonstersUnlockView)))
      << "the talent tree";
}

TEST_F(MonstersViewTest, TheFirstAscensionLightsBothDots) {
  // Goes through the real ascension instead of setting the count, so the dots must light without
  // the test refreshing them.
  GameConfig::Instance->m_InheritsConfig->StartInherit();
  ASSERT_EQ(Save().MagicArrayNum, 1);
  EXPECT_TRUE(RedDot("ButtonMonster"));
  EXPECT_TRUE(RedDot("ButtonMedal"));
}

}  // namespace
