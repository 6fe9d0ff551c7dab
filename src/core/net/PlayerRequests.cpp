/*
 * Reads the player's id, server time and magic bottles when called, so a URL carries the time of
 * its building, not of its sending.
 */
#include "core/net/PlayerRequests.h"

#include "core/net/SignedUrl.h"
#include "core/state/UserControl.h"

namespace net {

std::string GetUrl(const UserControl& user, std::string_view url, std::string_view value) {
  return SignedUrl(url, user.GetGUID(), value, user.GetTime(), user.UData.MagicBottle);
}

}  // namespace net
