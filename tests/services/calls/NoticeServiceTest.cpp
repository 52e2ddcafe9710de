/*
 * Checks that the login bonus and notice calls post an empty request and hand the decoded answer
 * to the caller without dropping entries. Both calls take just the two callbacks, so they are
 * passed to run directly, after an answer for their endpoint has been set up.
 */
#include <gtest/gtest.h>

#include "services/ServiceFixture.h"
#include "services/calls/notice/LoginBonusService.h"
#include "services/calls/notice/OpenNoticeService.h"

namespace {
namespace NoticeServiceTests {

using Brevant::Data::Service::LoginBonus::LoginBonusService;
using Brevant::Data::Service::Notice::OpenNoticeService;
using Brevant::Data::TypeMap::LoginBonus::GetLoginBonusRes;
using Brevant::Data::TypeMap::Notice::GetOpenNoticeRes;

class NoticeServiceTest : public ServiceTests::ServiceFixture {};

// Skipping the entry with serialNo 0 is the screen's task, so both entries, 0 and 3, must come
// through in order.
TEST_F(NoticeServiceTest, TheLoginBonusIsAskedWithTheEmptyRequestAndKeepsADayZeroBonus) {
    sample(LoginBonusService::UrlGetLoginBonus);
    const auto heard = run<GetLoginBonusRes>(LoginBonusService::GetLoginBonus);
    EXPECT_TRUE(sentEmpty(LoginBonusService::UrlGetLoginBonus));
    ASSERT_TRUE(heard.answer);
    const auto& bonus = heard.answer->getLoginBonus;
    ASSERT_EQ(bonus.loginBonusData.size(), 2u) << "the screen skips serialNo 0; the answer keeps it";
    EXPECT_EQ(bonus.loginBonusData[0].serialNo, 0);
    EXPECT_EQ(bonus.loginBonusData[1].serialNo, 3);
    EXPECT_EQ(bonus.presentData.presentDataCount, 5);
}

// The bonus list and the present count are independent: an empty list still arrives as an answer,
// with the count of 2 scripted here.
TEST_F(NoticeServiceTest, AnAnswerWithoutBonusesStillCountsThePresents) {
    answer(LoginBonusService::UrlGetLoginBonus,
           {{"payload",
             {{"getLoginBonus",
               {{"loginBonusData", Json::array()}, {"presentData", {{"presentDataCount", 2}}}}}}}});
    const auto heard = run<GetLoginBonusRes>(LoginBonusService::GetLoginBonus);
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->getLoginBonus.loginBonusData.empty());
    EXPECT_EQ(heard.answer->getLoginBonus.presentData.presentDataCount, 2);
}

// A notice with an empty assetBundleName stays in the list, so a caller has to expect that and
// can't take the name for granted.
TEST_F(NoticeServiceTest, TheNoticesAreAskedWithTheEmptyRequestAndComeInTheServersOrder) {
    sample(OpenNoticeService::GetOpenNoticeApi);
    const auto heard = run<GetOpenNoticeRes>(OpenNoticeService::GetOpenNotice);
    EXPECT_TRUE(sentEmpty(OpenNoticeService::GetOpenNoticeApi));
    ASSERT_TRUE(heard.answer);
    ASSERT_EQ(heard.answer->getPopupNotice.size(), 2u);
    EXPECT_EQ(heard.answer->getPopupNotice[0].assetBundleName, "");
    EXPECT_EQ(heard.answer->getPopupNotice[1].noticeId, 22);
    EXPECT_EQ(heard.answer->getPopupNotice[1].priority, 7);
}

}  // namespace NoticeServiceTests
}  // namespace
