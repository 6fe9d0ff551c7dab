// A seeded challenge session on "Main", played through the screen as a player's
// finger would, against the local game server: level 1 won, its confirm starts
// level 2, which its one pair cannot win, and the defeat's backdrop leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/world/GameControl.h"
#include "core/world/MonsterMatchControl.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Random.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Text.h"
#include "ui/HudFixture.h"

namespace {

using engine::GameObject;

// Every widget is named by its path below "UIControl", and taps and checks share that root. Label
// has no null check, so a path must name an object with a Text component before it is read.
class ChallengeSession : public HudTest {
 protected:
  static bool Tap(const std::string& path) { return engine::ui::Input::Click("UIControl/" + path); }
  static bool Showing(const std::string& path) { return Shown(GameObject::Find("UIControl/" + path)); }
  static std::string Label(const std::string& path) {
    return GameObject::Find("UIControl/" + path)->GetComponent<engine::ui::Text>()->text;
  }
  // Tallies the log by event name, one JSON object per line. A record without an "event" field
  // counts under the empty name, so it would break the whole-map comparison at the end. A missing
  // log gives an empty map.
  static std::map<std::string, int> EventsLogged() {
    std::map<std::string, int> counts;
    std::ifstream in(engine::Analytics::LogPath());
    for (std::string line; std::getline(in, line);) ++counts[nlohmann::json::parse(line).value("event", "")];
    return counts;
  }
};

const std::string kLevelPage = "MatchOffView/View/Scroll View2/Viewport/Content/Obj/";
const std::string kCards = "MatchOffView/View/Match/List/";

TEST_F(ChallengeSession, LevelOneWonLevelTwoLostAndLeft) {
  // Seeded before the scene loads, so that draws made while loading come from the same sequence.
  // The card taps below count on this one deal.
  engine::Random::Seed(24);
  // EventsLogged counts the whole file, so lines left by an earlier run would raise the totals.
  std::filesystem::remove(engine::Analytics::LogPath());
  Save().LastSavedTimer = user->GetTime();
  LoadMainWith({});
  ASSERT_TRUE(runner.RunUntil([this] { return user->IsStartGame(); }, 300));
  MonsterMatchControl& monsters = *GameControl::Instance->GetMonsterMatchControl();

  ASSERT_TRUE(Tap("ButtonBarView/View/ButtonMatchOff"));
  EXPECT_EQ(Label(kLevelPage + "Title/Text"), "第 1 关推荐战斗力：1");
  ASSERT_TRUE(Tap(kLevelPage + "ButtonStart"));
  EXPECT_FALSE(user->GetRoleControl(0)->GetRoleObj()->activeSelf());
  // Just past the three-second mark, so that whatever is due at exactly three seconds has happened
  // before the cards are tapped.
  runner.RunFor(3.05);
  ASSERT_EQ(monsters.m_Dic.size(), 1u);
  EXPECT_TRUE(Showing(kCards + "1/Card"));
  ASSERT_TRUE(Tap(kCards + "1/Card"));
  ASSERT_TRUE(Tap(kCards + "2/Card"));
  runner.RunFor(1.05);
  // At or below zero, since the hit may take more than the monster had left.
  EXPECT_LE(monsters.GetCurrentHP(), 0);
  runner.RunFor(2.05);
  ASSERT_TRUE(Showing("TipsView/LevelCompleted"));
  EXPECT_EQ(Label("TipsView/LevelCompleted/Scroll View/Viewport/Content/RewardList/Item1/Text"), "200");

  ASSERT_TRUE(Tap("TipsView/LevelCompleted/ButtonConfirm"));
  // The confirm alone raises the saved level and opens the next match, with no return to the level
  // page.
  EXPECT_EQ(Save().BattleDatas.L, 2);
  EXPECT_FALSE(Showing("TipsView/LevelCompleted"));
  EXPECT_TRUE(Showing("MatchOffView/View/Match"));
  runner.RunFor(3.05);
  ASSERT_EQ(monsters.m_Dic.size(), 2u);
  ASSERT_TRUE(Tap(kCards + "1/Card"));
  ASSERT_TRUE(Tap(kCards + "2/Card"));
  runner.RunFor(1.05);
  EXPECT_GT(monsters.GetCurrentHP(), 0);
  runner.RunFor(2.05);
  ASSERT_TRUE(Showing("TipsView/LevelFailed"));
  ASSERT_TRUE(Tap("TipsView/ButtonBG"));
  EXPECT_FALSE(Showing("TipsView/LevelFailed"));
  EXPECT_FALSE(user->m_IsStartMatch);
  EXPECT_TRUE(user->GetRoleControl(0)->GetRoleObj()->activeSelf());
  EXPECT_TRUE(Showing(kLevelPage + "ButtonStart"));
  // Searching backwards from position 0 can only match at the very start, so 0 means the title
  // begins with this text. The recommended strength after it is left open.
  EXPECT_EQ(Label(kLevelPage + "Title/Text").rfind("第 2 关", 0), 0u);
  runner.Frames(1);
  EXPECT_TRUE(monsters.m_Dic.empty());

  // Comparing whole maps also rules out any other event. Both levels were started, hence two
  // challenges, against one victory and one defeat.
  EXPECT_EQ(EventsLogged(), (std::map<std::string, int>{
                                {"#BatleChallenge", 2}, {"#BattleVictory", 1}, {"#BattleLevel", 1}, {"#BattleFail", 1}}));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(user->UData.MagicBottle, 5);
}

}  // namespace
