#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"

namespace TestSupport {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every engine test starts with an empty world and a fresh clock, in a session of its own: whatever
// state a test leaves behind ends with it, in the session's written order. The session begins before
// the members of a derived fixture are made, so that what they make belongs to it too, and ends at
// TearDown.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { beginSession(); }
    void SetUp() override { SetUpSession(); }
    void TearDown() override { session_.reset(); }

    // Ends the session and starts a new one, as a new run of the client does.
    void RestartSession() {
        session_.reset();
        beginSession();
        SetUpSession();
    }

    // What each run of the test needs set up, done at the start of every session of the test: after
    // the main thread is bound, before the rest of SetUp. A fixture whose tests restart the session
    // binds its configuration here, as the client's composition root does at every start.
    virtual void SetUpSession() {}

    static void Frames(int count, float delta = kFrame) { Engine::Loop::StepFrames(count, delta); }

private:
    void beginSession() {
        session_.emplace();
        Engine::Loop::BindMainThread();
    }

    std::optional<Engine::Session> session_;
};

}  // namespace TestSupport
