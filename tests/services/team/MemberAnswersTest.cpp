/*
 * Fetches the test server's answers to the member and team calls and checks the decoded values.
 * The answers differ in shape: some carry a bare flag, number or name, others a nested record.
 * Each test asserts that an answer came before it reads from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ServiceFixture.h"
#include "services/team/MemberMessages.h"

namespace {
namespace MemberAnswersTests {

using namespace Brevant::Data::TypeMap::Member;

class MemberAnswersTest : public ServiceTests::ServiceFixture {};

TEST_F(MemberAnswersTest, TheAnswersThatOnlySayWhetherTheCallWasDoneDecodeTheirResult) {
    struct Case {
        std::string path;
        bool result;
    };
    // Three calls share one record type. The flag differs between them, so a result that was stuck
    // at one value instead of being read from the answer would fail at least one case.
    for (const Case& c : {Case{"/api/team_formation/change_user_member", true},
                          Case{"/api/team_formation/set_member_card", true},
                          Case{"/api/team_formation/update_new_member_flag_clear", false}}) {
        SCOPED_TRACE(c.path);
        const auto heard = answerOf<MemberResultRes>(c.path);
        ASSERT_TRUE(heard.answer);
        EXPECT_EQ(heard.answer->result, c.result);
    }
}

TEST_F(MemberAnswersTest, TheHelperAndTeamNameAnswersDecode) {
    const auto named = answerOf<MemberChangeTeamNameRes>("/api/team_formation/change_team_name");
    ASSERT_TRUE(named.answer);
    EXPECT_EQ(named.answer->changeTeamName, "ErrorWard") << "the result's name, as the server writes it";

    const auto lent = answerOf<MemberHelperGetRes>("/api/team_formation/get_helper_member");
    ASSERT_TRUE(lent.answer);
    EXPECT_EQ(lent.answer->getHelperMember.supportMasterId, 1002);
    EXPECT_EQ(lent.answer->getHelperMember.supportDataId, 7);

    const auto set = answerOf<MemberHelperSetRes>("/api/team_formation/set_helper_member");
    ASSERT_TRUE(set.answer);
    // Here the answer's field is itself the flag, while getHelperMember above is a record with
    // fields of its own.
    EXPECT_TRUE(set.answer->setHelperMember);
}

TEST_F(MemberAnswersTest, TheLimitBreakAndCenterSkillAnswersDecode) {
    const auto broken = answerOf<MemberBreakLimitLevelRes>("/api/team_formation/limit_break_member_level");
    ASSERT_TRUE(broken.answer);
    // The new level limit comes as a plain number directly in the answer, not inside a member
    // record.
    EXPECT_EQ(broken.answer->limitBreakMemberLevel, 50);

    const auto skilled = answerOf<MemberSkillLevelUpCenterRes>("/api/team_formation/update_center_skill");
    ASSERT_TRUE(skilled.answer);
    EXPECT_EQ(skilled.answer->updateCenterSkill.level, 3);
    EXPECT_EQ(skilled.answer->updateCenterSkill.coma, 2);
    EXPECT_EQ(skilled.answer->updateCenterSkill.totalComa, 12);
}

}  // namespace MemberAnswersTests
}  // namespace
