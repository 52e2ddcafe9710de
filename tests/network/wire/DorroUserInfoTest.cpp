/*
 * Exercises the login record, which is reached through static calls alone, so whatever one test
 * stores is still there for the next. The tests fill the record, read it back through the presence
 * and status checks, and separate what Reset clears from what it leaves. Both finish by clearing
 * what they set.
 */
#include "network/wire/DorroUserInfo.h"

#include <gtest/gtest.h>

namespace {

using Solvane::Http::BanType;
using Solvane::Http::DorroUserInfo;
using Solvane::Http::EUserStatus;

TEST(DorroUserInfoTest, ResetForgetsTheLoginButKeepsTheActionToken) {
    DorroUserInfo::SetUUID("u");
    DorroUserInfo::SetUserId(7);
    DorroUserInfo::SetSessionId("s");
    DorroUserInfo::SetActionToken("last token");
    DorroUserInfo::SetUserStatus(EUserStatus::NormalUserStatus);
    DorroUserInfo::SetBanType(BanType::All);
    DorroUserInfo::SetIsMigratedToOtherGadget(true);
    EXPECT_TRUE(DorroUserInfo::HasUUID());
    EXPECT_TRUE(DorroUserInfo::HasSessionId());
    EXPECT_TRUE(DorroUserInfo::HasUserId());
    EXPECT_TRUE(DorroUserInfo::IsLoggedInUser());

    DorroUserInfo::Reset();
    EXPECT_FALSE(DorroUserInfo::UUID().has_value());
    EXPECT_FALSE(DorroUserInfo::HasUUID());
    EXPECT_FALSE(DorroUserInfo::HasSessionId());
    EXPECT_FALSE(DorroUserInfo::HasUserId());
    EXPECT_FALSE(DorroUserInfo::IsNewUser());
    EXPECT_FALSE(DorroUserInfo::IsLoggedInUser());
    EXPECT_FALSE(DorroUserInfo::IsBannedUser());
    EXPECT_EQ(static_cast<int>(DorroUserInfo::UserStatus()), 0) << "none of the named statuses";
    EXPECT_EQ(DorroUserInfo::BanType(), BanType::None);
    EXPECT_FALSE(DorroUserInfo::IsMigratedToOtherGadget());
    EXPECT_EQ(DorroUserInfo::ActionToken(), "last token");
    // Reset left the action token in place, so it is removed by hand here; otherwise it would stay
    // set for later tests in the same process.
    DorroUserInfo::SetActionToken(std::nullopt);
}

TEST(DorroUserInfoTest, EmptyTextsCountAsMissing) {
    // The record is filled with empty text rather than left unset, and the presence checks answer
    // as they do after a Reset.
    DorroUserInfo::SetUUID("");
    DorroUserInfo::SetSessionId("");
    EXPECT_FALSE(DorroUserInfo::HasUUID());
    EXPECT_FALSE(DorroUserInfo::HasSessionId());
    DorroUserInfo::SetUserStatus(EUserStatus::BannedUserStatus);
    EXPECT_TRUE(DorroUserInfo::IsBannedUser());
    DorroUserInfo::SetUserStatus(EUserStatus::NewUserStatus);
    EXPECT_TRUE(DorroUserInfo::IsNewUser());
    DorroUserInfo::Reset();
}

}  // namespace
