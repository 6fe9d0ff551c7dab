// The start scene's first-launch notice as the window shows it on a fresh player's
// first start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::ui::Rect;
using rendertest::InWindow;

namespace {

// The object's rectangle in screen units of the reference screen.
Rect ScreenRectOf(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  EXPECT_NE(object, nullptr) << path;
  // EXPECT_NE only records a failure, and a function that returns a value can't use ASSERT, so a
  // missing object gives an empty rectangle instead of a null dereference.
  if (!object) return {};
  auto* canvas = engine::GameObject::Find("Privacy")->GetComponent<engine::ui::Canvas>();
  const auto corners = engine::ui::GetRectTransform(object)->GetWorldCorners();
  const engine::Vector2 low = canvas->WorldToScreen(corners[0]), high = canvas->WorldToScreen(corners[2]);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The comparisons are strict, so rectangles that only share an edge don't overlap: spans 0 to 100
// and 100 to 200 fail at 100 < 100.
bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

TEST_F(InWindow, TheFirstLaunchNoticeFitsTheScreenAndItsAcceptButtonTakesAClick) {
  // Stored preferences go before the scene loads, so the notice meets a player with none.
  engine::PlayerPrefs::DeleteAll();
  startup::RegisterGameScenes();
  engine::SceneManager::Register(startup::kLoginScene, [] {});  // where accepting leads
  engine::SceneManager::LoadScene(startup::kStartScene);
  Frame();
  Frame();

  const Rect screen{0, 0, 1080, 1920};
  const std::vector<std::string> buttons = {"ButtonPlay1", "ButtonPlay2", "Button1", "Button2"};
  std::vector<std::pair<std::string, Rect>> parts = {{"Text", ScreenRectOf("Privacy/GameDesc1/Text")}};
  for (const std::string& button : buttons) {
    const Rect rect = ScreenRectOf("Privacy/GameDesc1/" + button);
    EXPECT_GE(rect.height, 120) << button << " is too low for a finger";
    parts.emplace_back(button, rect);
  }
  // The inner loop starts at i + 1, so each pair is compared once and no part with itself: the
  // text and four buttons make ten pairs.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, rect] = parts[i];
    EXPECT_TRUE(screen.Contains({rect.xMin(), rect.yMin()}) && screen.Contains({rect.xMax(), rect.yMax()}))
        << name << " leaves the screen";
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(Overlap(rect, parts[j].second)) << name << " overlaps " << parts[j].first;
  }

  Tap(ScreenRectOf("Privacy/GameDesc1/ButtonPlay2").center());
  // The loop stops as soon as the login scene is active and gives up after ten frames, so a tap
  // that does nothing ends in the failed check below, not a hang.
  for (int frame = 0; frame < 10 && engine::SceneManager::GetActiveSceneName() != startup::kLoginScene; ++frame)
    Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kLoginScene);
}
