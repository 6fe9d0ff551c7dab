/*
 * Spaces frame starts by adding one frame length at a time to a running time point.
 */
#include "platform/render/FramePacer.h"

namespace engine::render {

FramePacer::Clock::duration FramePacer::FrameLength(int targetFrameRate) {
  int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, int targetFrameRate) {
  Clock::duration length = FrameLength(targetFrameRate);
  next_ += length;
  // At 60 frames a second, 10 ms late keeps the count; 20 ms, past the 16.7 ms length, restarts
  // it.
  if (now - next_ > length) next_ = now;
  return next_;
}

}  // namespace engine::render
