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
#include "toolkit/Balances.h"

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

const ExtremeSave kExtremeSaves[] = {
    {"NaN gold reads as 0", [](SavedData& s) { Gold(s) = kNaN; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), 0); }},
    {"infinite gold reads as the largest balance", [](SavedData& s) { Gold(s) = kInfinity; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), kMax); }},
    {"minus infinite gold reads as the lowest balance", [](SavedData& s) { Gold(s) = -kInfinity; },
     [](UserControl&, SavedData& s) { EXPECT_EQ(Gold(s), -kMax); }},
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
       EXPECT_EQ(s.Coins[CoinType::GoldenBusinessFestival], -kMax);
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
       EXPECT_EQ(s.BluePotion2ProduceSum, -kMax);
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
