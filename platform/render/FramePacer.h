#pragma once
// Frame pacing by the app's target frame rate: frames start one frame length apart,
// counted from the first, so short waits and late wake-ups even out; a frame that ran
// later than a whole frame length starts the count again from now (no burst of frames
// to catch up). A rate that is not positive (the platform's default) is 60 frames a second.

#include <chrono>

namespace engine::render {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kDefaultFrameRate = 60;
  static Clock::duration FrameLength(int targetFrameRate);

  explicit FramePacer(Clock::time_point start) : next_(start) {}
  // When the next frame is to start, a frame having just ended at now.
  Clock::time_point Next(Clock::time_point now, int targetFrameRate);

 private:
  Clock::time_point next_;
};

}  // namespace engine::render
