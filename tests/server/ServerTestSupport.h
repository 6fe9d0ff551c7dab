#pragma once
// What the server tests share: a request run by a routine through the platform's web
// requests, the app's request signature (computed here from app-settings.json, so a
// server that disagrees with the app fails), and a fixture with one local server.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/crypto/Sha1.h"
#include "platform/engine/GameObject.h"
#include "platform/net/UrlEscape.h"
#include "platform/net/WebRequest.h"
#include "support/LocalServer.h"

class RequestOwner : public engine::Component {
 public:
  engine::Routine Run(engine::WebRequest request, engine::HttpResult* out, bool* done) {
    *out = co_await request.Send();
    *done = true;
  }
};

// Sends the request from a routine and runs frames until it completes.
inline engine::HttpResult Perform(engine::WebRequest request) {
  auto* owner = engine::GameObject::Create("RequestOwner")->AddComponent<RequestOwner>();
  engine::HttpResult result;
  bool done = false;
  owner->StartCoroutine(owner->Run(std::move(request), &result, &done));
  EXPECT_TRUE(RunFramesUntil([&] { return done; })) << "the request did not complete";
  engine::DestroyImmediate(&owner->gameObject());
  return result;
}

inline nlohmann::json AppSettingsFile() {
  std::ifstream in(std::string(BRINDLEWICK_SOURCE_DIR) + "/app-settings.json");
  return nlohmann::json::parse(in);
}

// The signed query of the app: id, v, t, s, b, e, each percent-encoded; the signature
// covers the values as they are.
inline std::string SignedQuery(const std::string& id, const std::string& value, long long t) {
  static const nlohmann::json app = AppSettingsFile();
  const std::string time = std::to_string(t);
  const std::string signature =
      engine::Sha1Hex(time + app["SigningConstant1"].get<std::string>() + app["SigningConstant2"].get<std::string>() +
                      app["StoreClientId"].get<std::string>() + id + value);
  return "&id=" + engine::EscapeQueryValue(id) + "&v=" + engine::EscapeQueryValue(value) + "&t=" + time +
         "&s=" + signature + "&b=1.0.0&e=0";
}

class ServerTest : public testing::Test {
 protected:
  // A user-record request ("getinfo", "delcurrency", ...) signed at the server's time.
  nlohmann::json UserData(const std::string& operation, const std::string& value = "0") {
    return UserDataAt(operation, value, server.now);
  }
  nlohmann::json UserDataAt(const std::string& operation, const std::string& value, long long t) {
    return Json(Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/UserData.php?o=" + operation +
                                                SignedQuery(player, value, t))));
  }
  nlohmann::json Download() {
    return Json(Perform(
        engine::WebRequest::Get(server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(player, "0", server.now))));
  }
  nlohmann::json Upload(const std::string& save) {
    return Json(Perform(engine::WebRequest::PostForm(
        server.BaseUrl() + "/api/SetPlayerData.php?o=json" + SignedQuery(player, "0", server.now), {{"myField", save}})));
  }
  static std::string SaveWithOrder(double order, const std::string& marker = "") {
    return nlohmann::json{{"DataOrder", order}, {"Marker", marker}}.dump();
  }

  static nlohmann::json Json(const engine::HttpResult& result) {
    EXPECT_TRUE(result.success) << result.error;
    nlohmann::json json = nlohmann::json::parse(result.body, nullptr, false);
    EXPECT_TRUE(json.is_object()) << result.body;
    return json;
  }

  LocalServer server;
  std::string player = "pl4yer1open1id";
};
