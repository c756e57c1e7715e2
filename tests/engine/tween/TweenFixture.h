#pragma once
// Shared fixture: a manager of our own and a float that tweens drive, with the number of reads.

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace bb::test {

class TweenTest : public ::testing::Test {
protected:
    // A tween of `value` towards `end`.
    Tween Float(float end, float duration) {
        return tweens.To(
            [this] {
                ++reads;
                return value;
            },
            [this](float v) { value = v; }, end, duration);
    }
    // One frame of `dt` seconds at time scale 1.
    void Frame(float dt) { tweens.Advance(dt, dt); }

    TweenManager tweens;
    float value = 0;
    int reads = 0;
};

} // namespace bb::test
