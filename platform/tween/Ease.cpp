/*
 * Turns a tween's progress t into eased progress with closed formulas and no stored state.
 * Evaluate settles both ends itself and hands the values between to Curve, which picks the
 * formula. InOut builds most in-out curves from an in-curve, and OutBounce underlies all the
 * bounce curves. Back and elastic curves leave the range 0 to 1 on their way.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
// With this constant the in-curve dips to about -0.2, which InOut halves to -0.1, the same depth
// as InBack.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas that meet at height 1. As n is d squared, the first gets there at t = 1/2.75; the
// later ones dip to 0.75, 0.9375 and 0.984375.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  auto arc = [&](double centre, double top) { return n * (t - centre) * (t - centre) + top; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5 / d, 0.75);
  if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
  return arc(2.625 / d, 0.984375);
}

// In-out from an in-curve: the in-curve over the first half, mirrored over the second.
template <class In>
double InOut(double t, In in) {
  // The halves join at 0.5 only if in(1) is 1. For a square at t = 0.75: 1 - 0.25 / 2 = 0.875.
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double Power(double t, int n) { return std::pow(t, n); }

double Curve(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return 1 - Power(1 - t, 2);
    case Ease::InOutQuad: return InOut(t, [](double x) { return Power(x, 2); });
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, [](double x) { return Power(x, 3); });
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1 - Power(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, [](double x) { return Power(x, 4); });
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1 - Power(1 - t, 5);
    case Ease::InOutQuint: return InOut(t, [](double x) { return Power(x, 5); });
    // Gives about 0.001 at t = 0, so the exact 0 comes from Evaluate.
    case Ease::InExpo: return std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo: return InOut(t, [](double x) { return std::pow(2, 10 * x - 10); });
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return InOut(t, [](double x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
    // Written out because its period constant is 4.5, not the 3 of InElastic.
    case Ease::InOutElastic:
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * (2 * kPi / 4.5))) / 2
                     : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * (2 * kPi / 4.5))) / 2 + 1;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    case Ease::InOutBack:
      return InOut(t, [](double x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](double x) { return 1 - OutBounce(1 - x); });
  }
  return t;
}

}  // namespace

double Evaluate(Ease ease, double t) {
  // Clamping also keeps the square roots of the circular curves from going negative.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

}  // namespace engine::tween
