#include <gtest/gtest.h>

#include "platform/render/FramePacer.h"

using engine::render::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacing, FramesStartOneFrameApartFromTheFirstAndALateFrameStartsTheCountAgain) {
  FramePacer::Clock::time_point start{};
  FramePacer pacer(start);
  // 50 frames a second: 20 ms apart, however long each frame's work took.
  EXPECT_EQ(pacer.Next(start + 5ms, 50), start + 20ms);
  EXPECT_EQ(pacer.Next(start + 23ms, 50), start + 40ms);  // woke 3 ms late: the next waits 3 ms less
  EXPECT_EQ(pacer.Next(start + 55ms, 50), start + 60ms);
  // A frame that ended more than a frame after it was due: no burst to catch up.
  EXPECT_EQ(pacer.Next(start + 200ms, 50), start + 200ms);
  EXPECT_EQ(pacer.Next(start + 201ms, 50), start + 220ms);
}

TEST(FramePacing, TheRateIsTheAppsTargetWithSixtyWhenNoneIsSet) {
  EXPECT_EQ(FramePacer::FrameLength(30), std::chrono::duration_cast<FramePacer::Clock::duration>(1.0s / 30));
  EXPECT_EQ(FramePacer::FrameLength(-1), FramePacer::FrameLength(60));
  EXPECT_EQ(FramePacer::FrameLength(0), FramePacer::FrameLength(60));
}
