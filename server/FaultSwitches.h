#pragma once
// Switches that make one endpoint misbehave, so the client's failure paths can be
// tested against the real server. A switched endpoint applies nothing and answers as
// switched (after its delay, which alone still lets the request be served).

#include <array>
#include <mutex>
#include <optional>
#include <string>

namespace gameserver {

enum class Endpoint { Timestamp, GetPlayerData, SetPlayerData, GetInfo, DelCurrency, DelUser, SubmitCheck, ClearUser, Count };

struct Fault {
  // Wait this long before answering.
  int delayMs = 0;
  // Answer with this HTTP error status (400 to 599).
  int status = 0;
  // Answer with this text as the whole body (a malformed or scripted reply).
  std::optional<std::string> body{};
  // Answer a JSON endpoint with this `ret` and no record (a non-OK reply).
  std::optional<std::string> ret{};

  // Only the delay: the request is still served.
  bool ServesRequest() const { return status == 0 && !body && !ret; }
};

class FaultSwitches {
 public:
  void Set(Endpoint endpoint, Fault fault);
  void Clear(Endpoint endpoint) { Set(endpoint, {}); }
  void ClearAll();
  Fault Get(Endpoint endpoint) const;

 private:
  mutable std::mutex mutex_;
  std::array<Fault, static_cast<std::size_t>(Endpoint::Count)> faults_{};
};

}  // namespace gameserver
