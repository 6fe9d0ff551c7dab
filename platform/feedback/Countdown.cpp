/*
 * Turns frame time into whole-second ticks: Update lowers a fractional remainder, then steps the
 * shown count down to its ceiling, writing the label before the listeners hear each value. The end
 * listeners run last. Reset and stop both change a serial number that Update compares after each
 * callback, which is how it notices that its own count is over.
 */
#include "platform/feedback/Countdown.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace engine {

std::string Countdown::MinutesAndSeconds(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

void Countdown::ResetCountdown(double seconds) {
  ++serial_;
  remaining_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  // Seconds beyond the int range show the largest count the label can hold.
  const double whole = std::ceil(remaining_);
  shown_ = whole < 2147483647.0 ? static_cast<int>(whole) : 2147483647;
  counting_ = true;
  Write();
}

void Countdown::StopCountdown() {
  ++serial_;
  counting_ = false;
}

void Countdown::RemoveAllListeners() {
  onTick_.clear();
  onEnd_.clear();
}

void Countdown::Update() {
  if (!counting_) return;
  remaining_ -= useScaledTime ? Time::deltaTime() : Time::unscaledDeltaTime();
  const double whole = std::ceil(remaining_ > 0 ? remaining_ : 0);
  // With 2.5 left and 3 shown, a frame of 1.7 seconds leaves 0.8, so now is 1 and the loop tells
  // 2, then 1.
  const int now = whole < shown_ ? static_cast<int>(whole) : shown_;
  const unsigned count = serial_;
  // Copies: a listener may add or remove listeners.
  const std::vector<TickListener> ticks = onTick_;
  while (shown_ > now) {
    --shown_;
    Write();
    for (const TickListener& tick : ticks) {
      if (tick) tick(shown_);
      if (serial_ != count) return;
    }
  }
  if (remaining_ > 0) return;
  // Cleared before the end events, so a reset made inside one can set it again.
  counting_ = false;
  const std::vector<EndListener> ends = onEnd_;
  for (const EndListener& end : ends) {
    if (end) end();
    if (serial_ != count) return;
  }
}

void Countdown::Write() const {
  if (auto* label = gameObject().GetComponent<ui::Text>())
    label->text = format ? format(shown_) : std::to_string(shown_);
}

}  // namespace engine
