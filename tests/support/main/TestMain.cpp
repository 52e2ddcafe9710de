#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Session.h"

namespace {

// Every test runs in a session of its own, from before its fixture is made until after it is gone, so
// a test with no engine fixture leaves nothing behind either. A fixture's own session nests inside.
class SessionPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { session_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }

private:
    std::optional<Engine::Session> session_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
    return RUN_ALL_TESTS();
}
