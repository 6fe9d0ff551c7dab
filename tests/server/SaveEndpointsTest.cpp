// The save download and upload.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"

namespace {

using Saves = ServerTest;

TEST_F(Saves, APlayerWithoutACopyGetsOkWithEmptyData) {
  nlohmann::json reply = Download();
  EXPECT_EQ(reply["ret"], "OK");
  EXPECT_EQ(reply["data"], "");
  EXPECT_EQ(reply["timestamp"], server.now.load());
  EXPECT_EQ(reply["dayOfYear"], 319);  // 15 November in the server's UTC+8 day
}

TEST_F(Saves, TheUploadWithTheHigherDataOrderIsKeptWhateverTheOrderOfArrival) {
  struct Case {
    double firstOrder, secondOrder;
    const char* secondRet;
    const char* kept;
  };
  const Case cases[] = {{4, 5, "OK", "second"}, {5, 4, "data_order_old", "first"}, {5, 5, "OK", "second"}};
  for (const Case& c : cases) {
    player = "order-" + std::to_string(&c - cases);
    EXPECT_EQ(Upload(SaveWithOrder(c.firstOrder, "first"))["ret"], "OK");
    EXPECT_EQ(Upload(SaveWithOrder(c.secondOrder, "second"))["ret"], c.secondRet);
    EXPECT_EQ(nlohmann::json::parse(Download()["data"].get<std::string>())["Marker"], c.kept) << player;
  }
}

TEST_F(Saves, AnUploadThatIsNoSaveIsRefusedAndTheStoredCopyStays) {
  Upload(SaveWithOrder(3, "kept"));
  for (const std::string& bad : {std::string("not json"), std::string("[1,2]"), std::string(R"({"DataOrder":"7"})"),
                                 std::string(R"({"Marker":"no order"})")})
    EXPECT_EQ(Upload(bad)["ret"], "data_invalid") << bad;
  EXPECT_EQ(nlohmann::json::parse(Download()["data"].get<std::string>())["Marker"], "kept");
}

// The server reads an upload by the game's own save reader: what the game writes is
// taken (bare NaN and infinities, numbers up to a comment), what it cannot read is not.
TEST_F(Saves, AnUploadIsCheckedByTheRulesOfTheGamesReader) {
  const std::string taken[] = {
      R"({"DataOrder":1.0,"Coins":{"GoldenCoin":Infinity,"GoldenCoinSum":-Infinity},"Ham":NaN})",
      R"({"DataOrder":2/* the second */,"Marker":"x"} trailing text is not read)",
      R"({"Marker":"order last","DataOrder":3})",
  };
  for (const std::string& save : taken) EXPECT_EQ(Upload(save)["ret"], "OK") << save;
  EXPECT_EQ(Download()["data"], taken[2]);
  const std::string refused[] = {
      R"({"DataOrder":4,"DataOrder":5})",
      R"({"DataOrder":4,"Coins":{"a":1,"a":2}})",
      R"({"DataOrder":inf})",
      R"({"DataOrder":4,"Ham":1e999})",
      R"({"DataOrder":null})",
      R"({"DataOrder":4,)",
  };
  for (const std::string& save : refused) EXPECT_EQ(Upload(save)["ret"], "data_invalid") << save;
}

// An upload order must be a whole number from 0 to 2^53: one upload of a huge order
// would refuse every later one as older.
TEST_F(Saves, AnOrderThatIsNoWholeNumberUpTo2Pow53IsRefusedAndAStoredOneBeyondGivesWay) {
  for (const char* order : {"1e308", "-1", "2.5", "9007199254740994", "NaN", "Infinity"})
    EXPECT_EQ(Upload(std::string(R"({"DataOrder":)") + order + "}")["ret"], "data_invalid") << order;
  EXPECT_EQ(Upload(R"({"DataOrder":9007199254740992})")["ret"], "OK");

  // A copy stored with a huge order by an earlier server gives way to the next valid upload.
  player = "locked";
  {
    gameserver::PlayerStore store(server.folder() / gameserver::GameServer::kDatabaseFile);
    ASSERT_TRUE(store.StoreSave(player, R"({"DataOrder":1E+308})", 1e308, server.now));
  }
  EXPECT_EQ(Upload(SaveWithOrder(1, "unlocked"))["ret"], "OK");
  EXPECT_EQ(nlohmann::json::parse(Download()["data"].get<std::string>())["Marker"], "unlocked");
  EXPECT_EQ(Upload(SaveWithOrder(0, "older"))["ret"], "data_order_old") << "a valid stored order holds again";
}

TEST_F(Saves, ASaveLargerThanEightKilobytesTravelsWhole) {
  std::string save = SaveWithOrder(1, std::string(200000, 'm'));
  EXPECT_EQ(Upload(save)["ret"], "OK");
  EXPECT_EQ(Download()["data"], save);
}

TEST_F(Saves, AnUploadAboveTheSizeLimitIsRefused) {
  LocalServer small([](gameserver::ServerSettings& s) { s.maxSaveBytes = 1000; });
  auto post = [&](std::size_t size) {
    return Perform(engine::WebRequest::PostForm(small.BaseUrl() + "/api/SetPlayerData.php?o=json" +
                                                    SignedQuery(player, "0", small.now),
                                                {{"myField", SaveWithOrder(1, std::string(size, 'm'))}}));
  };
  EXPECT_EQ(Json(post(900))["ret"], "OK");
  engine::HttpResult tooLarge = post(1000);
  EXPECT_TRUE(!tooLarge.success || nlohmann::json::parse(tooLarge.body)["ret"] == "data_invalid") << tooLarge.body;
}

TEST_F(Saves, SavesSurviveARestartOfTheServer) {
  Upload(SaveWithOrder(2, "before restart"));
  server.Restart();
  EXPECT_EQ(nlohmann::json::parse(Download()["data"].get<std::string>())["Marker"], "before restart");
  EXPECT_TRUE(std::filesystem::exists(server.folder() / gameserver::GameServer::kDatabaseFile));
}

}  // namespace
