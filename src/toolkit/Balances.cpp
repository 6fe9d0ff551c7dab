/*
 * Both balance changes store their result through SaturatedBalance, which clamps it, while
 * IsFiniteAmount turns away bad amounts before the balance is touched, so a refused call leaves it
 * as it was.
 */
#include "toolkit/Balances.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Application.h"

namespace toolkit {

bool IsFiniteAmount(double amount, std::string_view what) {
  if (std::isfinite(amount)) return true;
  engine::Debug::LogError(std::string(what) + ": an amount that is not a finite number is refused");
  return false;
}

double SaturatedBalance(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -kMaxBalance, kMaxBalance);
}

double FiniteBalance(double value, std::string_view what) {
  const double finite = SaturatedBalance(value);
  // A finite value beyond kMaxBalance also fails this test, since clamping alters it, and is
  // logged.
  if (std::isfinite(value) && finite == value) return value;
  engine::Debug::LogError(std::string(what) + (std::isnan(value) ? ": NaN reads as 0"
                                                                 : ": a value beyond the largest balance reads as it"));
  return finite;
}

bool AddToBalance(double& balance, double amount, std::string_view what) {
  if (!IsFiniteAmount(amount, what)) return false;
  // The old balance is clamped before adding, so a NaN balance counts as 0 and adding 5 gives 5.
  balance = SaturatedBalance(SaturatedBalance(balance) + amount);
  return true;
}

bool TakeFromBalance(double& balance, double amount, std::string_view what) {
  if (!IsFiniteAmount(amount, what) || amount < 0 || balance < amount) return false;
  balance = SaturatedBalance(balance - amount);
  return true;
}

}  // namespace toolkit
