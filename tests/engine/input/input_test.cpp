/*
 * Queues touches and keys and checks what Input reports frame by frame: queued events show only
 * once a frame has run, and a second tap waits for the first to end.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace qm {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOutSoThatNoneIsLost) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::QueueTouchDown(1, {10, 10});
        Input::QueueTouchMove(1, {20, 10});
        Input::QueueTouchUp(1, {30, 10});
    }
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        // The finger goes from 10 to 30 and the move at 20 gets no frame of its own, so the end
        // carries all 20.
        EXPECT_EQ(Input::Touches()[0].delta.x, phase == TouchPhase::Ended ? 20 : 0);
    }
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysLastOneFrameAndAHoveringMouseIsNoTouch) {
    Input::QueueKey(Key::Back);
    Input::QueueTouchMove(Input::kMouseId, {5, 6});
    EXPECT_FALSE(Input::BackPressed());
    RunFrames();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TouchCount(), 0);
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace qm
