#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"

namespace TestSupport {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every engine test starts and ends with an empty world and a fresh clock, in a session of its own:
// whatever state a test leaves behind ends with it.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace();
        Engine::Loop::BindMainThread();
        Engine::Loop::Reset();
    }
    void TearDown() override {
        Engine::Loop::Reset();
        session_.reset();
    }

    // Ends the session and starts a new one, as a new run of the client does.
    void RestartSession() {
        session_.reset();
        session_.emplace();
    }

    static void Frames(int count, float delta = kFrame) { Engine::Loop::StepFrames(count, delta); }

private:
    std::optional<Engine::Session> session_;
};

}  // namespace TestSupport
