/*
 * Shows that LoginInfo is a view of the session identity held in DorroUserInfo and not a record of
 * its own. One test follows a real login and logout through it. The other sets the identity
 * directly and reads the derived flags, then writes a UUID through LoginInfo and finds it in
 * DorroUserInfo.
 */
#include "network/account/LoginInfo.h"

#include <gtest/gtest.h>

#include "network/LoginFixture.h"

namespace NetworkTests {
namespace {

using Solvane::Http::BanType;
using Solvane::Http::DorroUserInfo;
using Solvane::Http::EUserStatus;
using Solvane::Login::LoginInfo;

class LoginInfoTest : public LoginFixture {};

TEST_F(LoginInfoTest, ReadsTheSessionThatALoginOpensAndALogoutEnds) {
    ASSERT_FALSE(LoginInfo::Instance()->HasSessionId());
    RequestLogin();
    ASSERT_TRUE(Heard("success"));

    // The same reference is read after the logout below, so the changed values show that each
    // getter reads the current state and not a copy taken at login.
    const LoginInfo& info = *LoginInfo::Instance();
    EXPECT_EQ(info.Uuid(), QuentaGameLib::Payment::getUUID());
    ASSERT_TRUE(info.HasSessionId());
    EXPECT_EQ(info.SessionId(), DorroUserInfo::SessionId());
    EXPECT_EQ(info.UserId(), Accounts().at(0)["userId"].get<std::uint32_t>());

    NetworkManager::Logout();
    EXPECT_FALSE(info.HasSessionId());
    EXPECT_EQ(info.UserId(), 0u);
    EXPECT_FALSE(info.Uuid().has_value());
}

TEST_F(LoginInfoTest, TheStatusViewsFollowTheSessionIdentity) {
    struct Case {
        EUserStatus status;
        bool isNew, loggedIn, banned;
    };
    LoginInfo& info = *LoginInfo::Instance();
    // At most one of the three flags is true for a status. The unknown status sets none of them,
    // so a false IsNewUser does not mean that the user is logged in.
    for (const Case& c : {Case{EUserStatus::NewUserStatus, true, false, false},
                          Case{EUserStatus::NormalUserStatus, false, true, false},
                          Case{EUserStatus::BannedUserStatus, false, false, true},
                          Case{EUserStatus::UnknownUserStatus, false, false, false}}) {
        DorroUserInfo::SetUserStatus(c.status);
        EXPECT_EQ(info.UserStatus(), c.status);
        EXPECT_EQ(info.IsNewUser(), c.isNew) << static_cast<int>(c.status);
        EXPECT_EQ(info.IsLoggedInUser(), c.loggedIn) << static_cast<int>(c.status);
        EXPECT_EQ(info.IsBannedUser(), c.banned) << static_cast<int>(c.status);
    }
    DorroUserInfo::SetBanType(BanType::All);
    DorroUserInfo::SetIsMigratedToOtherGadget(true);
    EXPECT_EQ(info.BanType(), BanType::All);
    EXPECT_TRUE(info.IsMigratedByOtherGadget());

    info.SetUuid("moved-in-uuid");
    EXPECT_EQ(DorroUserInfo::UUID(), "moved-in-uuid") << "the uuid is written to the session identity";
}

}  // namespace
}  // namespace NetworkTests
