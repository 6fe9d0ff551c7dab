#include "server/FaultSwitches.h"

namespace gameserver {

void FaultSwitches::Set(Endpoint endpoint, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.at(static_cast<std::size_t>(endpoint)) = std::move(fault);
}

void FaultSwitches::ClearAll() {
  std::lock_guard lock(mutex_);
  faults_.fill({});
}

Fault FaultSwitches::Get(Endpoint endpoint) const {
  std::lock_guard lock(mutex_);
  return faults_.at(static_cast<std::size_t>(endpoint));
}

}  // namespace gameserver
