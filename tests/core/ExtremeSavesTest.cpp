// Saves holding extreme numbers, loaded as the start-up road loads them (read, then
// CheckData): every balance, stock and sum comes out finite, and the save travels
// write -> upload -> download -> read through the local game server unchanged.
//
// One row per case: a name, an edit of a new game's save record (the game's writer
// turns it into the document, so NaN and infinities stand in it bare, as the save
// form writes them) and what the loaded save must hold. Add rows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayerServerFixture.h"
#include "core/state/ToolsJson.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonValues.h"
#include "server/ServerTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/Balances.h"
#include "toolkit/Widgets.h"
#include "ui/UIControl.h"
#include "ui/ViewTemplates.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMax = toolkit::kMaxBalance;

struct ExtremeSave {
  const char* name;
  // Changes a new game's save before it is written as the document.
  std::function<void(SavedData&)> edit;
  // What the loaded save holds; it may also play with the player state.
  std::function<void(UserControl&, SavedData&)> expect;
};

double& Gold(SavedData& save) { return save.Coins[CoinType::GoldenCoin]; }

// A few game seconds of play: the tick pays, the small games count and the unlock
// passes run.
void PlayFor(UserControl& user, int seconds) {
  user.SData->IsGameState = GameState::StartGame;
  engine::Runner runner(1.0);
  for (int end = user.m_CurrentTimer + seconds; user.m_CurrentTimer < end;) runner.Step();
}

// A label of the top feature bar drawn over the loaded save, with the run's small games.
std::string TopBarLabel(UserControl& user, const std::string& path) {
  user.CreateSmallGameManager();
  engine::GameObject* bar = engine::Instantiate(
      *engine::Resources::LoadTemplate(views::ViewTemplatePath(ViewType::TopButtonBarView)),
      &UIControl::Instance->gameObject());
  engine::Runner().Step();
  const std::string label = bar->FindChild(path)->GetComponent<engine::ui::Text>()->text;
  engine::DestroyImmediate(bar);
  return label;
}

// The mines' levels after the load, and their sum.
std::vector<int> MineLevels(const SavedData& save) {
  std::vector<int> levels;
  for (const auto& [id, mine] : save.BuildingDatas) levels.push_back(mine.L);
  return levels;
}

const ExtremeSave kExtremeSaves[] = {
    {"NaN gold reads as 0", [](SavedData& s) { Gold(s) = kNaN; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), 0); }},
    {"infinite gold reads as the largest balance", [](SavedData& s) { Gold(s) = kInfinity; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), kMax); }},
    {"minus infinite gold reads as 0: no balance is negative", [](SavedData& s) { Gold(s) = -kInfinity; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), 0); }},
    {"gold of 1e308 stays, and income saturates instead of overflowing", [](SavedData& s) { Gold(s) = 1e308; },
     [](UserControl& user, SavedData& s) {
       EXPECT_EQ(Gold(s), 1e308);
       user.SBCoins(1001, CoinType::GoldenCoin, 1e308);
       EXPECT_EQ(Gold(s), kMax);
       EXPECT_EQ(s.GoldenCoinHistory, 1e308);
       user.SBCoins(1001, CoinType::GoldenCoin, 1e308);
       EXPECT_EQ(s.GoldenCoinHistory, kMax);
       EXPECT_TRUE(user.ReduceCoins(CoinType::GoldenCoin, 1e308));
       EXPECT_EQ(Gold(s), kMax - 1e308);
     }},
    {"the run's and the festivals' gold",
     [](SavedData& s) {
       s.Coins[CoinType::GoldenCoinSum] = kInfinity;
       s.Coins[CoinType::GoldenValentinesDay] = kNaN;
       s.Coins[CoinType::GoldenBusinessFestival] = -kInfinity;
       s.Coins[CoinType::MagicCoinRound] = 1e308;
     },
     [](UserControl&, SavedData& s) {
       EXPECT_EQ(s.Coins[CoinType::GoldenCoinSum], kMax);
       EXPECT_EQ(s.Coins[CoinType::GoldenValentinesDay], 0);
       EXPECT_EQ(s.Coins[CoinType::GoldenBusinessFestival], 0);
       EXPECT_EQ(s.Coins[CoinType::MagicCoinRound], 1e308);
     }},
    {"lifetime gold and experience",
     [](SavedData& s) {
       s.GoldenCoinHistory = kInfinity;
       s.PlayerExp = kNaN;
       s.GameFestival10019Exp = kInfinity;
     },
     [](UserControl&, SavedData& s) {
       EXPECT_EQ(s.GoldenCoinHistory, kMax);
       EXPECT_EQ(s.PlayerExp, 0);
       EXPECT_EQ(s.GameFestival10019Exp, kMax);
     }},
    {"potions and ham",
     [](SavedData& s) {
       s.BluePotion2 = kInfinity;
       s.GreenPotion2 = kNaN;
       s.Ham = 1e308;
       s.HamProduceSum = 1e308;
     },
     [](UserControl& user, SavedData& s) {
       EXPECT_EQ(s.BluePotion2, kMax);
       EXPECT_EQ(s.GreenPotion2, 0);
       user.SettlementMatchOutput();
       EXPECT_EQ(s.Ham, kMax);
     }},
    {"magic coins are held at what the largest lifetime gold is worth, so production stays finite",
     [](SavedData& s) {
       s.MagicCoinHistory = 1e308;
       s.MagicCoinCurrent = kInfinity;
       s.BuildingDatas.at(1001).L = 100;
     },
     [](UserControl& user, SavedData& s) {
       const double worth = UserControl::MagicCoinsWorth(kMax);
       EXPECT_EQ(s.MagicCoinHistory, worth);
       EXPECT_EQ(s.MagicCoinCurrent, worth);
       EXPECT_FALSE(s.DelMagicCoinCurrent(kInfinity));
       EXPECT_TRUE(s.DelMagicCoinCurrent(1));
       user.InitEffectDataValue();
       user.Calc();
       user.CalcBuildingsProduce(0);
       ASSERT_TRUE(RunFramesUntil([] { return engine::EngineControl::RunningRoutineCount() == 0; }));
       EXPECT_GT(s.BuildingsProduceSum, 0);
       for (int second = 0; second < 120; ++second) user.SettlementBuildingsCoin();
       EXPECT_TRUE(std::isfinite(Gold(s)));
     }},
    {"production and the sums of mines and monsters",
     [](SavedData& s) {
       s.BuildingsProduceSum = kInfinity;
       s.ExpProduceSum = kNaN;
       s.BluePotion2ProduceSum = -kInfinity;
       s.BuildingDatas.at(1001).CO = kInfinity;
       s.BuildingDatas.at(1002).LCO = kNaN;
       s.MonsterDatas.begin()->second.LCO = kInfinity;
       s.MonsterDatas.begin()->second.M = kNaN;
       s.MonsterDatas.begin()->second.P = kInfinity;
     },
     [](UserControl&, SavedData& s) {
       EXPECT_EQ(s.BuildingsProduceSum, kMax);
       EXPECT_EQ(s.ExpProduceSum, 0);
       EXPECT_EQ(s.BluePotion2ProduceSum, 0);
       EXPECT_EQ(s.BuildingDatas.at(1001).CO, kMax);
       EXPECT_EQ(s.BuildingDatas.at(1002).LCO, 0);
       EXPECT_EQ(s.MonsterDatas.begin()->second.LCO, kMax);
       EXPECT_EQ(s.MonsterDatas.begin()->second.M, 0);
     }},
    {"mimic gold, small-game values, task progress and equipment",
     [](SavedData& s) {
       s.ChestMonster.at(1) = kInfinity;
       s.GameDatas.at(GameDataType::MinGameAngerValue) = kNaN;
       s.TaskDatas.insert_or_assign(1, TaskData{1, kInfinity, InfoState::U});
       s.EquipmentDatas.at(EquipmentType::Weapons).Attributes.insert_or_assign(1, kNaN);
       s.CombatAttNum = kInfinity;
     },
     [](UserControl&, SavedData& s) {
       EXPECT_EQ(s.ChestMonster.at(1), kMax);
       EXPECT_EQ(s.GameDatas.at(GameDataType::MinGameAngerValue), 0);
       EXPECT_EQ(s.TaskDatas.at(1).Value, kMax);
       EXPECT_EQ(s.EquipmentDatas.at(EquipmentType::Weapons).Attributes.at(1), 0);
       EXPECT_EQ(s.CombatAttNum, kMax);
     }},
    {"an upload order that is no whole number from 0 to 2^53 reads as 0", [](SavedData& s) { s.DataOrder = 1e308; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(s.DataOrder, 0); }},
    {"an infinite upload order reads as 0", [](SavedData& s) { s.DataOrder = kInfinity; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(s.DataOrder, 0); }},
    {"an upload order with a fraction is cut", [](SavedData& s) { s.DataOrder = 7.5; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(s.DataOrder, 7); }},
    {"a NaN popup volume reads as full", [](SavedData& s) { s.SettingsDevilsEyeVolume = std::nanf(""); },
     [](UserControl&, SavedData& s) { EXPECT_EQ(s.SettingsDevilsEyeVolume, 100); }},
    {"infinite gold buys a finite MAX of levels, and an overflowing price is refused by the rows' rule and the purchase",
     [](SavedData& s) { Gold(s) = kInfinity; },
     [](UserControl& user, SavedData& s) {
       const int most = GameConfig::Instance->m_BuildingsConfig->GetTargetLevel(1001);
       EXPECT_GT(most, 1000);
       EXPECT_LT(most, 100000);
       EXPECT_TRUE(toolkit::CanPay(std::floor(GameConfig::Instance->GetBuildingsBuyCoin(1001, 0, most)), Gold(s)));
       EXPECT_TRUE(user.BuyBuildingLevel(1001, most));
       EXPECT_EQ(s.BuildingDatas.at(1001).L, most);
       s.BuildingDatas.at(1002).L = 11000;  // one more level's price leaves the double range
       const double price = GameConfig::Instance->GetBuildingsBuyCoin(1002, 11000, 1);
       EXPECT_FALSE(toolkit::CanPay(price, Gold(s)));
       const double gold = Gold(s);
       for (int levels : {1, std::numeric_limits<int>::max()}) EXPECT_FALSE(user.BuyBuildingLevel(1002, levels));
       EXPECT_EQ(s.BuildingDatas.at(1002).L, 11000);
       EXPECT_EQ(Gold(s), gold);
       PlayFor(user, 3);
       EXPECT_TRUE(std::isfinite(Gold(s)));
     }},
    {"huge mine levels stand at the last milestone and their sum stays in the int range",
     [](SavedData& s) {
       for (auto& [id, mine] : s.BuildingDatas) mine.L = std::numeric_limits<int>::max();
       s.BuildingStatisticsDatas.at(1002).Q = std::numeric_limits<int>::max();
       s.BuffDatas.at(3004).S = InfoState::B;  // the miners earn by the level sum
     },
     [](UserControl& user, SavedData& s) {
       EXPECT_EQ(MineLevels(s), std::vector<int>(20, 100000));
       EXPECT_EQ(user.GetBuildingLevelSum(), 2000000);
       EXPECT_EQ(s.BuildingStatisticsDatas.at(1002).Q, 40);
       EXPECT_FALSE(user.BuyBuildingLevel(1001, 1)) << "the next level's price overflows";
       user.InitEffectDataValue();
       user.Calc();
       PlayFor(user, 3);
       EXPECT_TRUE(std::isfinite(s.BuildingsProduceSum));
     }},
    {"huge counts end at a billion, the small games' values at the int range's end",
     [](SavedData& s) {
       s.GameDatas.at(GameDataType::MinGameCarnivalTimer) = 1e300;
       s.GameDatas.at(GameDataType::MinGameAngerNum) = 1e300;
       s.GameDatas.at(GameDataType::MinGameAngerValue) = 1e300;
       s.GoldenKey = std::numeric_limits<int>::max();
       s.ChestMaxNum2 = std::numeric_limits<int>::max();
       s.ChestDatas.at(1).Num = std::numeric_limits<int>::max();
       s.Statistics.at(StatisticType::ClickNum) = std::numeric_limits<int>::max();
       s.MonsterDatas.at(2001).K = std::numeric_limits<int>::max();
       s.PlayerLevel = std::numeric_limits<int>::max();
       s.BattleDatas.L = std::numeric_limits<int>::max();
     },
     [](UserControl& user, SavedData& s) {
       EXPECT_EQ(s.GameDatas.at(GameDataType::MinGameAngerNum), std::numeric_limits<int>::max());
       EXPECT_EQ(s.GoldenKey, 1000000000);
       EXPECT_EQ(s.ChestDatas.at(1).Num, 1000000000);
       EXPECT_EQ(s.MonsterDatas.at(2001).K, 1000000000);
       EXPECT_EQ(s.PlayerLevel, 111);
       EXPECT_EQ(s.BattleDatas.L, 971);
       EXPECT_GT(user.GetChestNumMagicBottle(2), 0);
       EXPECT_EQ(TopBarLabel(user, "Lift/ButtonCarnival/Bar/Text"), "MAX");
       EXPECT_EQ(TopBarLabel(user, "Right/ButtonAnger/Num"), "1/6") << "2147483647 waves: the first of a cycle";
       EXPECT_TRUE(user.m_SmallGameManager->MinAnger->AddAnger(3)) << "a meter beyond full primes its tide";
       EXPECT_EQ(user.m_SmallGameManager->MinAnger->GetValue(), 300);
       s.AddStatistics(StatisticType::ClickNum, 1);
       PlayFor(user, 3);
     }},
    {"negative stocks, counts and times read as 0; the never-dropped markers and the unchosen language keep their meaning",
     [](SavedData& s) {
       Gold(s) = -999999000000;
       s.Ham = -5;
       s.GameDatas.at(GameDataType::MinGameAngerNum) = -1;
       s.GameDatas.at(GameDataType::MinGameCarnivalTimer) = -50;
       s.MagicArrayNum = -2;
       s.GoldenKey = -3;
       s.ChestDatas.at(1).Num = -1;
       s.BuildingDatas.at(1001).L = -4;
       s.LastSavedTimer = -100;
       s.MonsterDatas.at(2001).K = -7;
       s.BuffNum.insert_or_assign(70586, -1);
       s.BuffNum.insert_or_assign(70587, 0);
       s.Settings.at(SettingType::Language) = -1;
     },
     [](UserControl& user, SavedData& s) {
       EXPECT_EQ(Gold(s), 0);
       EXPECT_EQ(s.Ham, 0);
       EXPECT_EQ(s.MagicArrayNum, 0);
       EXPECT_EQ(s.GoldenKey, 0);
       EXPECT_EQ(s.ChestDatas.at(1).Num, 0);
       EXPECT_EQ(s.BuildingDatas.at(1001).L, 0);
       EXPECT_EQ(s.LastSavedTimer, 0);
       EXPECT_EQ(s.MonsterDatas.at(2001).K, 0);
       EXPECT_EQ(s.BuffNum.at(70586), -1);
       EXPECT_EQ(s.BuffNum.at(70587), 0);
       EXPECT_EQ(s.Settings.at(SettingType::Language), 0) << "not chosen: the current language";
       EXPECT_EQ(TopBarLabel(user, "Lift/ButtonCarnival/Bar/Text"), toolkit::Texts().GetText(TextType::FontStyleBold, "0/300"));
       EXPECT_EQ(TopBarLabel(user, "Right/ButtonAnger/Num"), "1/6") << "the wave counter starts at 1";
       PlayFor(user, 3);
       EXPECT_GE(Gold(s), 0);
     }},
};

// Every number of a document that strict JSON reads: no NaN or infinity is left.
void ExpectOnlyFiniteNumbers(const nlohmann::json& json, const std::string& path = "") {
  if (json.is_number_float()) {
    EXPECT_TRUE(std::isfinite(json.get<double>())) << path;
  }
  if (json.is_object())
    for (const auto& [key, value] : json.items()) ExpectOnlyFiniteNumbers(value, path + "/" + key);
  if (json.is_array())
    for (std::size_t i = 0; i < json.size(); ++i) ExpectOnlyFiniteNumbers(json[i], path + "/" + std::to_string(i));
}

class ExtremeSaves : public PlayerServerTest {
 protected:
  // The server's copy of the player's save, as text.
  std::string ServerCopy(const std::string& player) {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(player, "0", server.now)));
    return nlohmann::json::parse(reply.body).value("data", "");
  }
};

TEST_F(ExtremeSaves, LoadWithEveryNumberFiniteAndRoundTripThroughTheServer) {
  int row = 0;
  for (const ExtremeSave& c : kExtremeSaves) {
    SCOPED_TRACE(c.name);
    // A player of its own per row, so no row's upload order meets another's.
    const std::string player = "extreme-" + std::to_string(++row);
    LoginManager::Instance->OpenID = player;
    SavedData edited;
    edited.Init();
    edited.CheckData();
    c.edit(edited);
    const std::string document = engine::json::ToJson(edited, engine::json::Layout::Compact);

    user->SData = ToolsJson::LoadJsonFile3<SavedData>(document);
    ASSERT_NE(user->SData, nullptr) << "the game reads every document it writes";
    user->SData->CheckData();
    c.expect(*user, *user->SData);

    user->SavePlyaerData("自动保存");
    const std::string uploaded = engine::json::ToJson(*user->SData, engine::json::Layout::Compact);
    ASSERT_TRUE(RunFramesUntil([&] { return !user->IsUploading(); }));
    const std::string stored = ServerCopy(player);
    ASSERT_EQ(stored, uploaded) << "the server stores the save as uploaded";
    const nlohmann::json strict = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_FALSE(strict.is_discarded()) << "no bare NaN or infinity is left in the save";
    ExpectOnlyFiniteNumbers(strict);
    const std::unique_ptr<SavedData> read = ToolsJson::LoadJsonFile3<SavedData>(stored);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(engine::json::ToJson(*read, engine::json::Layout::Compact), stored) << "it reads back as it was";
  }
}

// The save form writes a non-finite number bare, and the server takes the game's
// own form: such a save (from an older game) is stored, so the account is not
// wedged, and loading it makes its numbers finite.
TEST_F(ExtremeSaves, ASaveWrittenWithNaNAndInfinityIsStoredAndLoadsFinite) {
  user->SData->Coins.at(CoinType::GoldenCoin) = kInfinity;
  user->SData->Ham = kNaN;
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(RunFramesUntil([&] { return !user->IsUploading(); }));
  const std::string stored = ServerCopy(kPlayer);
  ASSERT_NE(stored.find("\"GoldenCoin\":Infinity"), std::string::npos) << stored.substr(0, 400);
  ASSERT_NE(stored.find("\"Ham\":NaN"), std::string::npos);

  user->SData = ToolsJson::LoadJsonFile3<SavedData>(stored);
  ASSERT_NE(user->SData, nullptr);
  user->SData->CheckData();
  EXPECT_EQ(user->SData->Coins.at(CoinType::GoldenCoin), kMax);
  EXPECT_EQ(user->SData->Ham, 0);
  const auto& log = engine::Application::State().log;
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("error: ", 0) == 0 && line.find("largest balance") != std::string::npos;
  })) << "the change is logged";
}

// Balance changes take no amount that is not a finite number; the balance stays.
TEST_F(ExtremeSaves, BalanceChangesRefuseAmountsThatAreNotFinite) {
  SavedData& save = *user->SData;
  Gold(save) = 100;
  save.MagicCoinCurrent = 100;
  for (double amount : {kNaN, kInfinity, -kInfinity}) {
    SCOPED_TRACE(amount);
    user->SBCoins(99, CoinType::GoldenCoin, amount);
    EXPECT_FALSE(user->ReduceCoins(CoinType::GoldenCoin, amount));
    EXPECT_FALSE(save.DelMagicCoinCurrent(amount));
    EXPECT_EQ(Gold(save), 100);
    EXPECT_EQ(save.GoldenCoinHistory, 0);
    EXPECT_EQ(save.MagicCoinCurrent, 100);
  }
  // The largest balance is written as a text that reads back as itself.
  std::string text;
  engine::json::AppendDouble(text, toolkit::kMaxBalance);
  EXPECT_EQ(text, "1.79769313486231E+308");
  EXPECT_EQ(std::strtod(text.c_str(), nullptr), toolkit::kMaxBalance);
}

}  // namespace
