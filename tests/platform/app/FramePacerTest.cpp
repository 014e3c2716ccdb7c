#include <gtest/gtest.h>

#include "platform/app/FramePacer.h"

using namespace platform;

// At 25 frames a second (40 ms): which moments run a frame.
TEST(FramePacer, KeepsTheRateAndDropsFramesAfterAStall) {
    struct Moment {
        double ms;
        bool due;
        double waitAfter;
    };
    const Moment moments[] = {
        {1000, true, 40},   // the first frame at once
        {1020, false, 20},  //
        {1041, true, 39},   // late by a little: the schedule holds (next at 1080)
        {1079, false, 1},   //
        {1080, true, 40},   //
        {1500, true, 40},   // a long stall: one frame, then afresh from now
        {1510, false, 30},  // no burst of the missed frames
        {1540, true, 40},
    };
    FramePacer pacer(25);
    for (const auto& m : moments) {
        EXPECT_EQ(pacer.due(m.ms), m.due) << m.ms;
        EXPECT_DOUBLE_EQ(pacer.waitMs(m.ms), m.waitAfter) << m.ms;
    }
    EXPECT_EQ(pacer.dropped(), 9u) << "of the ten due in the stall, one ran";
    pacer.setFrameRate(0);  // refused: the runtime's default rate
    EXPECT_DOUBLE_EQ(pacer.frameRate(), 30);
}
