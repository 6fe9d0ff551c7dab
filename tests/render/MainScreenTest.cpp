// The main screen in the window: the panels and bars stand where the player sees and
// taps them.
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIControl.h"

using namespace engine;
using namespace rendertest;

namespace {

// The screen point of the centre of the UI object at path, as the main camera shows it.
Vector2 ScreenCentre(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  EXPECT_NE(object, nullptr) << path;
  if (!object) return {};
  const ui::Rect world = ui::GetRectTransform(object)->worldRect();
  const Vector3 screen = Camera::main()->WorldToScreenPoint({world.center().x, world.center().y, 0});
  return {screen.x, screen.y};
}

}  // namespace

TEST_F(InWindow, TheMainScreenShowsItsPanelsAndTapsLandOnTheMinesRows) {
  CreateGameConfig();
  FeelControl::Create();
  UserControl* user = CreatePlayerStateWithNewGame();
  DontDestroyOnLoad(&user->gameObject());
  user->InitEffectDataValue();
  user->CreateSmallGameManager();
  user->Calc();
  user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, 1e6);
  startup::RegisterGameScenes();
  SceneManager::LoadScene(startup::kMainScene);
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_NE(UIControl::Instance, nullptr);

  const std::string row = "UIControl/BuildingsView/View/Vertical Scroll View/Viewport/Content/BuildingItem 0";
  const Vector2 buy = ScreenCentre(row + "/ButtonBuy");
  EXPECT_GT(buy.x, 540);
  EXPECT_LT(buy.y, 960);  // the lower half: under the field
  Tap(buy);
  Frame();
  Frame();
  EXPECT_EQ(user->SData->BuildingDatas.at(1001).L, 1);
  EXPECT_GT(Shot().DistinctColors(), 20);
}
