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
