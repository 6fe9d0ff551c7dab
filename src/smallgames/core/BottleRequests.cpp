/*
 * Sends a change of magic bottles through the player state; the reply callback passes a nonzero
 * amount to ChangeMagicBottle before it calls done.
 */
#include "smallgames/core/BottleRequests.h"

#include <utility>

#include "core/net/ReplyRecords.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"

namespace smallgames {

bool ChangeMagicBottles(int change, std::function<void(bool answered)> done) {
  UserControl* user = UserControl::Instance;
  if (!user) return false;
  return user->DelCurrency(
      [done = std::move(done)](bool ret, const std::string& str, int magicBottle) {
        // Looked up again, as the player state may have changed by the time of the reply.
        UserControl* player = UserControl::Instance;
        const bool answered = player && player->GetCurrency(ret, str, true);
        if (answered && magicBottle != 0) ChangeMagicBottle(magicBottle);
        if (done) done(answered);
      },
      change);
}

}  // namespace smallgames
