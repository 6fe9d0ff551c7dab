#pragma once
// A countdown display: a component that counts whole seconds down to 0, writes
// the seconds left into the label on its own object and tells its listeners at
// every whole second passed and once at the end.
//
// ResetCountdown starts it over from a number of seconds; StopCountdown halts it
// where it stands (no end event). It counts real time (the engine's unscaled
// frame time) unless useScaledTime is set, and only while its object is active
// and the component enabled. A frame that passes several seconds tells each of
// them in turn. Listeners may reset or stop the countdown from inside an event;
// the events of the old count then stop.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class Countdown : public Component {
 public:
  using TickListener = std::function<void(int secondsLeft)>;
  using EndListener = std::function<void()>;

  // "mm:ss" with the minutes not wrapped at an hour: 3600 is "60:00", 59 "00:59".
  static std::string MinutesAndSeconds(int seconds);

  // Counts from seconds (rounded up to whole seconds) and writes them at once.
  // Seconds of 0 or less end the count at the next frame.
  void ResetCountdown(double seconds);
  void StopCountdown();
  bool IsCounting() const { return counting_; }
  // The whole seconds shown: the time left, rounded up.
  int SecondsLeft() const { return shown_; }

  // Called with the seconds left each time a whole second has passed, 0 included.
  void AddTickListener(TickListener listener) { onTick_.push_back(std::move(listener)); }
  // Called once the count reaches 0, after its last tick.
  void AddEndListener(EndListener listener) { onEnd_.push_back(std::move(listener)); }
  void RemoveAllListeners();

  void Update() override;

  bool useScaledTime = false;
  // How the seconds left are written into the label.
  std::string (*format)(int seconds) = MinutesAndSeconds;

 private:
  void Write() const;

  double remaining_ = 0;
  int shown_ = 0;
  bool counting_ = false;
  // Moves on at every reset and stop, so events of an earlier count stop.
  unsigned serial_ = 0;
  std::vector<TickListener> onTick_;
  std::vector<EndListener> onEnd_;
};

}  // namespace engine
