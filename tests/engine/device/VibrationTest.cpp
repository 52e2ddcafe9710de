/*
 * Checks that vibration pulses add up within a session and that the count starts from zero again
 * after the session restarts.
 */
#include "engine/device/Vibration.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace VibrationTests {
namespace {

class VibrationTest : public TestSupport::EngineFixture {};

TEST_F(VibrationTest, PulsesAreCountedForTheSessionOnly) {
    Engine::Vibration::Pulse();
    Engine::Vibration::Pulse();
    EXPECT_EQ(Engine::Vibration::PulseCount(), 2);
    RestartSession();
    EXPECT_EQ(Engine::Vibration::PulseCount(), 0);
}

}  // namespace
}  // namespace VibrationTests
