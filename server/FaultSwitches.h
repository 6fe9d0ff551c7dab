#pragma once
// Switches that make one endpoint misbehave, so the client's failure paths can be
// tested against the real server. A switched endpoint applies nothing and answers as
// switched (after its delay, which alone still lets the request be served, as does a
// skewed clock). The switches also count the requests each endpoint received.

#include <array>
#include <mutex>
#include <optional>
#include <string>

namespace gameserver {

enum class Endpoint { Timestamp, GetPlayerData, SetPlayerData, GetInfo, DelCurrency, DelUser, SubmitCheck, ClearUser, Count };

struct Fault {
  // Wait this long before answering.
  int delayMs = 0;
  // Serve the request, then wait this long before the answer leaves: a reply that
  // arrives after the replies of requests served later.
  int answerDelayMs = 0;
  // Answer with this HTTP error status (400 to 599).
  int status = 0;
  // Answer with this text as the whole body (a malformed or scripted reply).
  std::optional<std::string> body{};
  // Answer a JSON endpoint with this `ret` and no record (a non-OK reply).
  std::optional<std::string> ret{};
  // Read the server clock this many seconds ahead (behind when negative): the
  // time reply tells the shifted time, and a signed request's time is checked
  // against it. The request is still served.
  long long skewSeconds = 0;
  // Close the connection without a reply (one lost on the way).
  bool drop = false;
  // Switched for the next this many requests, then cleared; 0: until cleared.
  int times = 0;

  // Only a delay or a skew: the request is still served.
  bool ServesRequest() const { return status == 0 && !body && !ret && !drop; }
};

class FaultSwitches {
 public:
  void Set(Endpoint endpoint, Fault fault);
  void Clear(Endpoint endpoint) { Set(endpoint, {}); }
  void ClearAll();
  Fault Get(Endpoint endpoint) const;
  // A request reached the endpoint: counts it and answers the switch that applies
  // to it, counting down a switch set for a number of requests.
  Fault Take(Endpoint endpoint);
  // The requests the endpoint received since the server started.
  int Requests(Endpoint endpoint) const;

 private:
  static std::size_t Index(Endpoint endpoint) { return static_cast<std::size_t>(endpoint); }

  mutable std::mutex mutex_;
  std::array<Fault, static_cast<std::size_t>(Endpoint::Count)> faults_{};
  std::array<int, static_cast<std::size_t>(Endpoint::Count)> requests_{};
};

}  // namespace gameserver
