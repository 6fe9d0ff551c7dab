/*
 * Checks that the GameConfig hub applies its engine settings, builds its tables before the first
 * frames and stays the one instance across scene loads. It also pins the order of the tables, the
 * hub's constants and the fact that Reset changes neither. The last tests build the hub directly
 * through Init, once with a failing resource registration and then both side by side and in order,
 * comparing the two builds as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/GameConfig.h"
#include "core/startup/GameScenes.h"
#include "platform/base/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"

namespace {

// Checks from its first frame that the hub's tables are already built.
class FirstFrameProbe : public engine::Component {
 public:
  // The instance is tested first, so a missing hub gives false and not a null access. A non-empty
  // text from the number table stands for the tables being filled.
  void Start() override { tablesBuiltAtStart = GameConfig::Instance && GameConfig::Instance->m_NumberSystemConfig->GetNumberSystem(6) != ""; }
  bool tablesBuiltAtStart = false;
};

class GameConfigTest : public testing::Test {
 protected:
  engine::Runner runner;
};

}  // namespace

TEST_F(GameConfigTest, WakesInTheLoginSceneAppliesEngineSettingsAndBuildsBeforeFirstFrames) {
  engine::SceneManager::Register("Probe", [] {
    // The probe is created before the hub, so a hub that built its tables only in its own first
    // frame could come too late for it.
    engine::GameObject::Create("Probe")->AddComponent<FirstFrameProbe>();
    engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  });
  engine::SceneManager::LoadScene("Probe");
  runner.Frames(2);
  ASSERT_NE(GameConfig::Instance, nullptr);
  EXPECT_TRUE(engine::GameObject::Find("Probe")->GetComponent<FirstFrameProbe>()->tablesBuiltAtStart);

  const auto& app = engine::Application::State();
  EXPECT_EQ(app.targetFrameRate, 60);
  EXPECT_FALSE(app.logEnabled);
  EXPECT_EQ(app.sleepTimeout, -1);
  EXPECT_TRUE(app.runInBackground);
  EXPECT_EQ(app.backgroundLoadingPriority, engine::ThreadPriority::Low);
  EXPECT_EQ(app.vSyncCount, 0);
  EXPECT_EQ(app.asyncUploadTimeSlice, 4);
  EXPECT_EQ(app.asyncUploadBufferSize, 32);
}

TEST_F(GameConfigTest, SurvivesSceneLoadsAsTheOneHub) {
  startup::RegisterGameScenes();
  engine::SceneManager::Register("Other", [] { engine::GameObject::Create("Something"); });
  engine::SceneManager::LoadScene(startup::kLoginScene);
  runner.Step();
  GameConfig* hub = GameConfig::Instance;
  ASSERT_NE(hub, nullptr);
  // Marks this hub with a value other than the initial Empty, so a hub rebuilt during the load
  // would be noticed.
  hub->SetBattleType(BattleTypes::GameControlBattle);
  engine::SceneManager::LoadScene("Other");
  runner.Step();
  EXPECT_EQ(GameConfig::Instance, hub);
  EXPECT_EQ(hub->GetBattleTypes(), BattleTypes::GameControlBattle) << "kept across loads of other scenes";
}

TEST_F(GameConfigTest, TablesFillInTheHubsOrder) {
  auto* hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  std::vector<std::string_view> order;
  for (const ConfigTable* table : hub->Tables()) order.push_back(table->TableName());
  // A name that is not found gets the position after the last table, which makes the comparison
  // with its successor fail.
  auto position = [&](std::string_view name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  // The tables in the order their Init runs; the golden-coin rewards come before the chests.
  const std::string_view expected[] = {"AchievementsConfig", "EquipmentConfig", "DailyRewardsConfig", "CurrencyConfig",
                                       "NewsConfig",         "TextConfig",      "TaskConfig",         "AudioClipConfig",
                                       "IconConfig",         "DevilsEyeConfig", "ChestConfig",        "PlayerLevelConfig",
                                       "NumberSystemConfig", "SmallGameConfig", "MedalConfig",        "OthersConfig"};
  for (std::size_t i = 1; i < std::size(expected); ++i)
    EXPECT_LT(position(expected[i - 1]), position(expected[i])) << expected[i - 1] << " before " << expected[i];
  // The loop compares only neighbours in the list, so tables not named there may stand between
  // them. Nothing may follow OthersConfig.
  EXPECT_EQ(order.back(), "OthersConfig");
}

TEST_F(GameConfigTest, ConstantsBattleTypeAndResetChangeNothing) {
  auto* hub = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  EXPECT_EQ(hub->GetBattleTypes(), BattleTypes::Empty);
  EXPECT_EQ(hub->SavedInterval, 120);
  EXPECT_EQ(hub->TimesInterval, 300);
  EXPECT_EQ(hub->NewsPro, 2);
  EXPECT_EQ(hub->WeekFirstDayMon, -1);
  EXPECT_DOUBLE_EQ(hub->MagicCoinHistoryPro, 0.01);
  // Rows are counted over all tables before and after Reset, to show that it neither empties nor
  // refills them.
  std::size_t rows = 0;
  for (const ConfigTable* table : hub->Tables()) table->DumpRows([&](const auto&, const auto&) { ++rows; });
  hub->Reset();
  std::size_t after = 0;
  for (const ConfigTable* table : hub->Tables()) table->DumpRows([&](const auto&, const auto&) { ++after; });
  EXPECT_EQ(after, rows);
  EXPECT_EQ(hub->GetBattleTypes(), BattleTypes::Empty);
  EXPECT_EQ(hub->SavedInterval, 120);
}

// The large tables build beside the resource registration and wait for it before
// they look up their icons: a registration that fails must fail the build, not
// leave them waiting.
TEST_F(GameConfigTest, AFailedResourceRegistrationFailsTheBuildWithoutHangingIt) {
  // Takes one resource path in advance, so that the hub's own registration fails on the duplicate.
  engine::Resources::RegisterAudioClip("Art/Buffs/3001", 1.0);
  GameConfig hub;
  EXPECT_THROW(hub.Init(), std::logic_error);
}

namespace {

// A table's rows as one text, for comparing two builds.
void WriteValue(const dump::Value& value, std::string& out) {
  // Walks nested arrays and objects by calling itself. The trailing commas do no harm, since the
  // text is only compared and not parsed.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
          out += "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
          // The quotes keep the text "null" or "5" apart from a real null or number.
          out += '"' + v + '"';
        } else if constexpr (std::is_same_v<V, dump::Array>) {
          out += '[';
          for (const auto& item : v) WriteValue(item, out), out += ',';
          out += ']';
        } else if constexpr (std::is_same_v<V, dump::Object>) {
          out += '{';
          for (const auto& [name, item] : v) out += name + ':', WriteValue(item, out), out += ',';
          out += '}';
        } else {
          out += std::to_string(v);
        }
      },
      value.data);
}

// Writes one line per row in the order of Tables(), so rows in a different order count as a
// difference too.
std::string DumpOf(const GameConfig& hub) {
  std::string out;
  for (const ConfigTable* table : hub.Tables())
    table->DumpRows([&](const dump::Value& id, const dump::Object& fields) {
      WriteValue(id, out);
      WriteValue(dump::Value{fields}, out);
      out += '\n';
    });
  return out;
}

}  // namespace

// Where the tables cannot build side by side (one core), they build one after
// another to the same rows.
TEST_F(GameConfigTest, TablesBuiltInOrderEqualTablesBuiltSideBySide) {
  GameConfig sideBySide;
  sideBySide.Init();
  const std::string expected = DumpOf(sideBySide);
  // The first build has registered its resources, and registering a path twice throws, so the
  // engine is cleared before the second. The first dump is already held as a string.
  engine::EngineControl::Reset();
  engine::SetSideBySideInOrder(true);
  GameConfig inOrder;
  inOrder.Init();
  // The switch applies to the whole process, so it is turned off again right after the build.
  engine::SetSideBySideInOrder(false);
  EXPECT_EQ(DumpOf(inOrder), expected);
  // Two empty dumps would also be equal; the length shows that real rows were compared.
  EXPECT_GT(expected.size(), 1000000u);
}
