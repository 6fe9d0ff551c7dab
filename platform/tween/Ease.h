#pragma once
// Easing curves: the standard curves, by name. Each maps the share of a
// tween's time (0..1) to the share of its change, 0 at the start and 1 at the end.

#include <array>

#include "platform/base/EnumNames.h"

#define ENGINE_TWEEN_EASES(X)                                                        \
  X(Linear, 0)                                                                       \
  X(InSine, 1) X(OutSine, 2) X(InOutSine, 3)                                         \
  X(InQuad, 4) X(OutQuad, 5) X(InOutQuad, 6)                                         \
  X(InCubic, 7) X(OutCubic, 8) X(InOutCubic, 9)                                      \
  X(InQuart, 10) X(OutQuart, 11) X(InOutQuart, 12)                                   \
  X(InQuint, 13) X(OutQuint, 14) X(InOutQuint, 15)                                   \
  X(InExpo, 16) X(OutExpo, 17) X(InOutExpo, 18)                                      \
  X(InCirc, 19) X(OutCirc, 20) X(InOutCirc, 21)                                      \
  X(InElastic, 22) X(OutElastic, 23) X(InOutElastic, 24)                             \
  X(InBack, 25) X(OutBack, 26) X(InOutBack, 27)                                      \
  X(InBounce, 28) X(OutBounce, 29) X(InOutBounce, 30)

namespace engine::tween {

enum class Ease : int { ENGINE_TWEEN_EASES(ENGINE_ENUM_MEMBER_) };

// The ease of tweens that name none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve at t, for t in 0..1 (exactly 0 at 0 and 1 at 1).
double Evaluate(Ease ease, double t);

}  // namespace engine::tween

template <>
struct engine::EnumNames<engine::tween::Ease> {
  using Enum_ = engine::tween::Ease;
  static constexpr std::array<::engine::EnumEntry<Enum_>, 0 ENGINE_TWEEN_EASES(ENGINE_ENUM_COUNT_)> entries{
      {ENGINE_TWEEN_EASES(ENGINE_ENUM_ENTRY_)}};
};
