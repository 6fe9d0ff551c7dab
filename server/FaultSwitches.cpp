/*
 * Keeps one fault and one request count per endpoint under a single mutex, giving out copies so
 * that callers use them without the lock.
 */
#include "server/FaultSwitches.h"

namespace gameserver {

void FaultSwitches::Set(Endpoint endpoint, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.at(Index(endpoint)) = std::move(fault);
}

void FaultSwitches::ClearAll() {
  std::lock_guard lock(mutex_);
  faults_.fill({});
}

Fault FaultSwitches::Get(Endpoint endpoint) const {
  std::lock_guard lock(mutex_);
  return faults_.at(Index(endpoint));
}

Fault FaultSwitches::Take(Endpoint endpoint) {
  std::lock_guard lock(mutex_);
  ++requests_.at(Index(endpoint));
  Fault& switched = faults_.at(Index(endpoint));
  // Copied before the countdown, which may reset the switch: with times 2, the first request
  // leaves 1 and the second still gets the fault while clearing it.
  Fault applied = switched;
  if (switched.times > 0 && --switched.times == 0) switched = {};
  return applied;
}

int FaultSwitches::Requests(Endpoint endpoint) const {
  std::lock_guard lock(mutex_);
  return requests_.at(Index(endpoint));
}

}  // namespace gameserver
