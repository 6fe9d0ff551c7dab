/*
 * Binds an HTTP server, routes its requests and answers them from the game rules. A handler passes
 * Serve a callback that builds the reply; Serve applies the endpoint's fault switch, reads the
 * clock once and runs the callback under the mutex that AddGiftCode takes too. Apart from the time
 * request, the callbacks check the signature before they reach the rules. Start binds before it
 * launches the listening thread, and Stop, which the destructor also calls, joins it.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "server/RequestSignature.h"
#include "server/ServerReplies.h"

namespace gameserver {

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kText = "text/plain";

// Filled by position, so the order must match the fields of SignedQuery. httplib gives an empty
// string for an absent parameter, so a missing one reaches the signature check as empty text.
SignedQuery SignedQueryOf(const httplib::Request& req) {
  return {req.get_param_value("id"), req.get_param_value("v"), req.get_param_value("t"), req.get_param_value("s")};
}

struct UserDataOperation {
  const char* name;
  Endpoint endpoint;
};

// ServeUserData looks the operation up here by name. A new entry also needs its own case in the
// switch there, since the default branch erases the player.
constexpr UserDataOperation kUserDataOperations[] = {
    {"getinfo", Endpoint::GetInfo},         {"delcurrency", Endpoint::DelCurrency}, {"deluser", Endpoint::DelUser},
    {"submit_check", Endpoint::SubmitCheck}, {"clearuser", Endpoint::ClearUser},
};

}  // namespace

std::filesystem::path DatabasePath(const ServerSettings& settings) {
  std::filesystem::path folder = settings.DataFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot create the server's data folder " + folder.string() + ": " + error.message());
  return folder / GameServer::kDatabaseFile;
}

// The comma operator validates the settings before they are moved into the member. The later
// initialisers read settings_, as the parameter has been moved from by then; store_ and rules_
// depend on it, so it must stay declared ahead of them.
GameServer::GameServer(ServerSettings settings, Clock clock)
    : settings_((settings.Validate(), std::move(settings))),
      clock_(std::move(clock)),
      store_(DatabasePath(settings_)),
      rules_(store_, settings_),
      http_(std::make_unique<httplib::Server>()) {
  // A save travels percent-encoded, up to three bytes per byte.
  http_->set_payload_max_length(settings_.maxSaveBytes * 3 + 4096);
  // An idle kept-alive connection holds a worker, and Stop waits for it to time out.
  http_->set_keep_alive_timeout(1);
  Route();
}

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
  if (thread_.joinable()) return;
  if (settings_.port == 0) {
    port_ = http_->bind_to_any_port(settings_.bindAddress);
    if (port_ < 0) throw std::runtime_error("the game server cannot bind " + settings_.bindAddress);
  } else {
    if (!http_->bind_to_port(settings_.bindAddress, settings_.port))
      throw std::runtime_error("the game server cannot bind " + settings_.bindAddress + ":" + std::to_string(settings_.port));
    port_ = settings_.port;
  }
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop before the loop runs would be missed; the socket already accepts meanwhile.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameServer::Stop() {
  if (!thread_.joinable()) return;
  http_->stop();
  thread_.join();
}

std::string GameServer::BaseUrl() const { return "http://" + settings_.bindAddress + ":" + std::to_string(port_); }

bool GameServer::AddGiftCode(const GiftCode& gift) {
  if (auto problem = GameRules::GiftCodeProblem(gift)) throw std::invalid_argument(*problem);
  std::lock_guard lock(mutex_);
  return store_.AddGiftCode(gift);
}

// The switches are tried in a fixed order, and the first of drop, status, body and ret that is set
// ends the request without calling answer. With status 500 and a body both set, for example, the
// client gets the 500 with the plain fault text. delayMs comes ahead of them all, and
// answerDelayMs applies only to a request that got as far as answer.
template <class Answer>
void GameServer::Serve(Endpoint endpoint, httplib::Response& res, bool json, Answer answer) {
  const char* type = json ? kJson : kText;
  Fault fault = faults_.Take(endpoint);
  if (fault.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
  if (fault.drop) {
    // Headers promising a body that never comes: the connection closes without a reply.
    res.set_content_provider(1, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    return;
  }
  if (fault.status != 0) {
    res.status = fault.status;
    res.set_content("fault switched on", kText);
    return;
  }
  if (fault.body) {
    res.set_content(*fault.body, type);
    return;
  }
  // One reading serves the signature check, the rules and the reply, so they agree on the time
  // even if the request then waits for the mutex.
  long long now = clock_() + fault.skewSeconds;
  ReplyTime time{now, DayOf(now, settings_.utcOffsetSeconds)};
  if (fault.ret) {
    res.set_content(RefusalReply(*fault.ret, time), type);
    return;
  }
  try {
    // Held just while answer runs, so the sleeps above and below delay their own request and let
    // others through.
    std::lock_guard lock(mutex_);
    res.set_content(answer(time), type);
  } catch (const std::exception& e) {
    std::cerr << "gameserver: " << e.what() << '\n';
    res.status = 500;
    res.set_content("internal error", kText);
  }
  if (fault.answerDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.answerDelayMs));
}

void GameServer::Route() {
  http_->Get("/api/timestamp.php", [this](const httplib::Request&, httplib::Response& res) {
    Serve(Endpoint::Timestamp, res, false, [this](const ReplyTime& time) { return TimeReply(time, settings_); });
  });

  http_->Get("/api/GetPlayerData.php", [this](const httplib::Request& req, httplib::Response& res) {
    Serve(Endpoint::GetPlayerData, res, true, [&](const ReplyTime& time) {
      SignatureCheck check = CheckSignature(SignedQueryOf(req), settings_, time.now);
      if (check != SignatureCheck::Accepted) return RefusalReply(RefusalText(check), time);
      return SaveReply("OK", rules_.Download(req.get_param_value("id")), time);
    });
  });

  http_->Post("/api/SetPlayerData.php",
              [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                // Read before Serve takes the mutex, so a slow upload does not hold up other
                // requests.
                std::string body;
                reader([&](const char* data, std::size_t length) {
                  body.append(data, length);
                  return true;
                });
                Serve(Endpoint::SetPlayerData, res, true, [&](const ReplyTime& time) {
                  SignatureCheck check = CheckSignature(SignedQueryOf(req), settings_, time.now);
                  if (check != SignatureCheck::Accepted) return RefusalReply(RefusalText(check), time);
                  httplib::Params form;
                  httplib::detail::parse_query_text(body, form);
                  auto field = form.find("myField");
                  // Measured after percent-decoding: with maxSaveBytes at 1000 the payload limit
                  // lets 7096 raw bytes in, which can decode to more than 1000 when few of them
                  // are escaped.
                  if (field == form.end() || field->second.size() > settings_.maxSaveBytes)
                    return RefusalReply("data_invalid", time);
                  // RefusalReply carries the success as well, since Upload returns "OK" for a
                  // stored save.
                  return RefusalReply(rules_.Upload(req.get_param_value("id"), field->second, time.now), time);
                });
              });

  http_->Get("/api/UserData.php",
             [this](const httplib::Request& req, httplib::Response& res) { ServeUserData(req, res); });
}

void GameServer::ServeUserData(const httplib::Request& req, httplib::Response& res) {
  const std::string operation = req.get_param_value("o");
  for (const UserDataOperation& op : kUserDataOperations) {
    if (operation != op.name) continue;
    Serve(op.endpoint, res, true, [&](const ReplyTime& time) {
      SignedQuery query = SignedQueryOf(req);
      SignatureCheck check = CheckSignature(query, settings_, time.now);
      if (check != SignatureCheck::Accepted) return RefusalReply(RefusalText(check), time);
      switch (op.endpoint) {
        case Endpoint::GetInfo: return RecordReplyText(rules_.GetInfo(query.id, time.now), time);
        case Endpoint::DelCurrency: return RecordReplyText(rules_.DelCurrency(query.id, query.value, time.now), time);
        case Endpoint::DelUser: return RecordReplyText(rules_.DelUser(query.id, query.value, time.now), time);
        case Endpoint::SubmitCheck: return GiftReplyText(rules_.SubmitCheck(query.id, query.value, time.now));
        default: rules_.ClearUser(query.id); return RefusalReply("OK", time);
      }
    });
    return;
  }
  // An unknown name does not reach Serve, so no switch applies and no request is counted.
  res.status = 404;
  res.set_content("no such operation", kText);
}

}  // namespace gameserver
