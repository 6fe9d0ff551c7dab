#pragma once
// Balances, stocks and sums of the save (gold, magic coins, potions, ham,
// experience, lifetime counters, production per second) stay finite: a change by
// an amount that is not a finite number is refused, and a result beyond the
// largest balance saturates there instead of overflowing to infinity. A save
// holding infinity or NaN can be written (the save form writes them bare), but no
// reader takes a number beyond the double range, and an infinite balance never
// comes back from an infinite price; so none is let in.

#include <string_view>

namespace toolkit {

// The largest balance: the largest double whose 15-digit save text reads back.
// The largest double itself is written 1.79769313486232E+308, which lies beyond
// the double range, so neither the game's reader nor the server takes the save.
inline constexpr double kMaxBalance = 1.79769313486231E+308;

// Whether amount is a finite number; an error naming what when it is not.
bool IsFiniteAmount(double amount, std::string_view what);
// The value held within -kMaxBalance and kMaxBalance; NaN becomes 0.
double SaturatedBalance(double value);
// A stored value made finite for the player state: +infinity reads as
// kMaxBalance (it is the player's progress), -infinity as -kMaxBalance and NaN
// as 0; every change is logged as an error naming what.
double FiniteBalance(double value, std::string_view what);
// Adds amount to balance, saturating at kMaxBalance (and -kMaxBalance). An amount
// that is not finite changes nothing: false, with an error naming what.
bool AddToBalance(double& balance, double amount, std::string_view what);
// Takes amount from balance when the balance covers it: false, with nothing
// changed, for an amount that is not finite (logged as an error naming what), a
// negative one or a balance below it.
bool TakeFromBalance(double& balance, double amount, std::string_view what);

}  // namespace toolkit
