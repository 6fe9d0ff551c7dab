#include "smallgames/core/BottleRequests.h"

#include <utility>

#include "core/net/ReplyRecords.h"
#include "core/state/UserControl.h"

namespace smallgames {

bool ChangeMagicBottles(int change, std::function<void(bool answered)> done) {
  UserControl* user = UserControl::Instance;
  return user && user->RequestCurrency(change, std::move(done));
}

}  // namespace smallgames
