#pragma once

#include <gtest/gtest.h>

#include "engine/loop/Loop.h"

namespace TestSupport {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every engine test starts and ends with an empty world and a fresh clock.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Loop::BindMainThread();
        Engine::Loop::Reset();
    }
    void TearDown() override { Engine::Loop::Reset(); }

    static void Frames(int count, float delta = kFrame) { Engine::Loop::StepFrames(count, delta); }
};

}  // namespace TestSupport
