// The tutorial as a new player plays it: every button tapped as it comes, the
// hero walking the village into its markers, the trial's kills, and "Main" at the
// end with the hero the player chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "ui/TutorialFixture.h"

namespace {

// The story's buttons that wait for the player, in the order they come.
const char* const kWaitingButtons[] = {"V1/Image/Button",   "V2/Text2/Button",   "V2_1/Desc/Button",
                                       "V2_3/Desc/Button", "V2_5/Desc/Button", "V3/Desc/Button",
                                       "V5/Desc/Button"};
constexpr double kLongestTutorial = 300;

class TutorialRunTest : public TutorialTest {};

TEST_F(TutorialRunTest, ANewPlayerGoesFromTheLettersToMainWithTenKillsAndTheHeroChosenWalksThere) {
  engine::Random::Seed(29);
  LoadTutorial();
  std::vector<CreateNextType> steps = {Story().GetCreateNextType()};
  int kills = 0;
  bool lookPicked = false;
  const double until = engine::Time::time() + kLongestTutorial;
  auto note = [&] {
    if (Story().GetCreateNextType() != steps.back()) steps.push_back(Story().GetCreateNextType());
    kills = std::max(kills, Story().GetKillMonsterNum());
  };
  while (engine::SceneManager::GetActiveSceneName() == startup::kNoviceGuideScene && engine::Time::time() < until) {
    note();
    if (!lookPicked && Shown("V2")) lookPicked = Tap("V2/ButtonMale");
    for (const char* button : kWaitingButtons)
      if (Shown(button) && Tappable(button)) Tap(button);
    note();
    runner.Step();
  }
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kMainScene);
  EXPECT_EQ(steps, (std::vector<CreateNextType>{CreateNextType::V1, CreateNextType::V2, CreateNextType::V2_1,
                                                CreateNextType::V2_2, CreateNextType::V2_3, CreateNextType::V2_4,
                                                CreateNextType::V2_5, CreateNextType::V2_6, CreateNextType::V3,
                                                CreateNextType::V4, CreateNextType::V5, CreateNextType::V6}));
  EXPECT_GE(kills, CreateView::kTrialKills);
  EXPECT_GT(user->GetCoins(CoinType::GoldenCoin), 0) << "the kills paid";

  // "Main": its first load gives the first task, and once play starts the chosen hero walks.
  runner.Frames(2);
  EXPECT_EQ(user->SData->TaskDatas.size(), 1u);
  ASSERT_TRUE(runner.RunUntil([this] { return user->IsStartGame(); }, 30));
  const engine::GameObject* body = Hero().GetRoleObj();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Hero().GetPixelCharacter()->RoleID, 102);
  const float x = body->transform().position().x;
  runner.RunFor(2);
  EXPECT_GT(body->transform().position().x, x + 1);
}

}  // namespace
