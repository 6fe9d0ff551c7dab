#pragma once
// Magic-bottle changes of the small games. The game server owns the balance, so a
// gain or a spend is a request, and what it pays for is granted only when the
// server has answered "OK": the reply replaces the player's user record, a gain
// shows its toast, the top bar's counter shows the change, and then done(true)
// grants the purchase. A failed transport or a refusal grants nothing: done(false).
// done runs whatever became of the page that asked meanwhile, so a purchase paid
// for is never lost with its page; it must not hold the page by a raw pointer.

#include <functional>

namespace smallgames {

// Sends the change (negative: a spend). False when nothing was sent: a change of 0,
// too few bottles for a spend (with the refusal toast), or no player state; done is
// then never called.
bool ChangeMagicBottles(int change, std::function<void(bool answered)> done);

}  // namespace smallgames
