/*
 * Takes the one search id held by UserSearchUrlManager through startup, an empty id, a real id and
 * a clear, asking after each step whether it is offered. The steps share that value, so their
 * order matters: the clear proves something only because 100042 was held before it.
 */
#include "scenes/social/managers/UserSearchUrlManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {
namespace UserSearchUrlManagerTests {

using Brevant::Scenes::Social::UserSearchUrlManager;

class UserSearchUrlManagerTest : public TestSupport::EngineFixture {};

TEST_F(UserSearchUrlManagerTest, OnlyAHeldIdThatIsNotEmptyIsOfferedUntilItIsCleared) {
    UserSearchUrlManager::Startup();
    EXPECT_FALSE(UserSearchUrlManager::HasSearchId()) << "nothing fills it at start";
    UserSearchUrlManager::Hold("");
    EXPECT_FALSE(UserSearchUrlManager::HasSearchId()) << "an empty id";
    UserSearchUrlManager::Hold("100042");
    ASSERT_TRUE(UserSearchUrlManager::HasSearchId());
    EXPECT_EQ(UserSearchUrlManager::UserSeearchId(), "100042");
    UserSearchUrlManager::Clear();
    EXPECT_FALSE(UserSearchUrlManager::HasSearchId());
}

}  // namespace UserSearchUrlManagerTests
}  // namespace
