#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Session.h"
#include "foundation/FoundationFixture.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "foundation/locator/StaticSetUp.h"
#include "network/account/LoginAPI.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/http/PHPSession.h"

namespace SessionStateTests {
namespace {

class Tally : public Solvane::Common::SolvaneSingleton<Tally> {
public:
    int count = 0;
};

struct SetUpOwner {};

int loginsHeard = 0;
void heardLogin() {
    ++loginsHeard;
}

class SessionStateTest : public FoundationTests::FoundationFixture {};

// Two runs in a row, as two test fixtures are: the first leaves state of every kind behind, the next
// finds none of it, without anything having been told to forget.
TEST_F(SessionStateTest, ARunLeavesNothingOfAnyKindToTheNext) {
    int setUps = 0;
    const auto countSetUp = [&setUps] { ++setUps; };
    std::shared_ptr<Solvane::Http::DorroAPIErrorQueue> firstQueue;  // kept, so its address is not reused
    {
        Engine::Session first;
        Tally::Instance().count = 5;
        Solvane::Common::StaticSetUp<SetUpOwner>::Ensure(countSetUp);
        Solvane::Login::LoginAPI::OnLoggedIn().AddListener(&heardLogin);
        Solvane::Http::PHPSession::SetSessionId("first-run-session");
        firstQueue = Solvane::Http::DorroAPIErrorQueue::Instance();
    }
    Engine::Session second;
    loginsHeard = 0;
    EXPECT_EQ(Tally::Instance().count, 0);
    Solvane::Common::StaticSetUp<SetUpOwner>::Ensure(countSetUp);
    EXPECT_EQ(setUps, 2) << "the set-up runs again in the new run";
    Solvane::Login::LoginAPI::OnLoggedInAction();
    EXPECT_EQ(loginsHeard, 0) << "the first run's listener is gone";
    EXPECT_EQ(Solvane::Http::PHPSession::SessionId(), "");
    EXPECT_NE(Solvane::Http::DorroAPIErrorQueue::Instance(), firstQueue);
}

}  // namespace
}  // namespace SessionStateTests
