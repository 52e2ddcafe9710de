/*
 * Checks which helpers a filer lets through, by the character of the lent member and by the kind
 * of its passive skill. The fixture fills the character and member tables, helpersOf builds
 * helpers whose members point into them, and usersOf reduces a filtered list to player ids, so
 * that one comparison covers both content and order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Helper.h"
#include "scenes/pregame/HelperFiler.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace HelperFilerTests {

using Brevant::App::ClientData::Helper;
using Brevant::App::PreGame::HelperFiler;
using namespace Brevant::Data::TypeMap::MasterData;
using SkillType = HelperFiler::SkillType;

// Characters 101 and 102 are in the character table, 103 is not; member 1000 + n is of character n.
class HelperFilerTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<PersonalMst> personals;
        for (const std::int32_t id : {101, 102}) {
            PersonalMst personal;
            personal.personalMstId = id;
            personals.push_back(personal);
        }
        Fill(MemberMasterTables::Current().personals, personals);
        std::vector<MemberMst> members;
        // Character 103 gets a member row but no character row, so its helpers have a valid member
        // while the character itself is missing from the table.
        for (const std::int32_t personal : {101, 102, 103}) {
            MemberMst row;
            row.memberMstId = 1000 + personal;
            row.personalMstId = personal;
            members.push_back(row);
        }
        Fill(MemberMasterTables::Current().members, members);
    }

    // Helpers of the players 1, 2, ... lending members of these characters.
    static std::vector<std::shared_ptr<Helper>> helpersOf(const std::vector<std::int32_t>& personals) {
        std::vector<std::shared_ptr<Helper>> helpers;
        for (const std::int32_t personal : personals) {
            Helper::Record record;
            // The id comes from the position in the list, counted from 1 before the helper is
            // added: {103, 102} gives player 1 with member 1103 and player 2 with member 1102.
            record.userId = static_cast<std::int32_t>(helpers.size()) + 1;
            record.memberId = 1000 + personal;
            record.memberLevel = 1;
            helpers.push_back(std::make_shared<Helper>(record, Helper::FollowBonusGold{}));
        }
        return helpers;
    }
    static std::vector<std::int64_t> usersOf(const std::vector<std::shared_ptr<Helper>>& helpers) {
        std::vector<std::int64_t> users;
        for (const auto& helper : helpers) {
            users.push_back(helper->UserId());
        }
        return users;
    }
};

TEST_F(HelperFilerTest, HiddenCharactersAndSkillKindsDropTheirHelpersAndResetShowsAllAgain) {
    HelperFiler filer;
    const auto helpers = helpersOf({101, 102, 101, 102});
    EXPECT_EQ(usersOf(filer.Filter(helpers)), (std::vector<std::int64_t>{1, 2, 3, 4}));

    // Players 1 and 3 lend members of character 101, so hiding it leaves 2 and 4.
    filer.SetSelectMember(101, false);
    EXPECT_EQ(usersOf(filer.Filter(helpers)), (std::vector<std::int64_t>{2, 4})) << "order kept";

    // Brings character 101 back, so that the empty result below can come only from the skill kind.
    filer.Reset();
    const SkillType helpersSkill = helpers[0]->PassiveSkill().Type();
    // The second argument is the state to set, here hidden. The fixture's members differ only in
    // their ids, and hiding the first helper's kind is expected to drop all four.
    filer.ToggleSkill(helpersSkill, false);
    EXPECT_TRUE(filer.Filter(helpers).empty());

    filer.Reset();
    EXPECT_EQ(filer.Filter(helpers).size(), 4u);
}

// A character without a row starts out not shown, so player 1 is dropped. Setting it explicitly is
// enough to let its helper through, with the table unchanged.
TEST_F(HelperFilerTest, AHelperOfACharacterOutsideTheTableIsDropped) {
    HelperFiler filer;
    EXPECT_EQ(usersOf(filer.Filter(helpersOf({103, 102}))), (std::vector<std::int64_t>{2}));
    filer.SetSelectMember(103, true);
    EXPECT_EQ(filer.Filter(helpersOf({103, 102})).size(), 2u) << "once set, the character is shown";
}

TEST_F(HelperFilerTest, EverySkillKindStartsShownInKindOrder) {
    const auto flags = HelperFiler().EnableFlagSkills();
    // Stops the test here if the count is off; the loop below then checks that position i holds
    // kind i, with its flag on.
    ASSERT_EQ(flags.size(), 16u);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(flags[i].Value1), i);
        EXPECT_TRUE(flags[i].Value2);
    }
    // One entry each for characters 101 and 102; 103 has only a member row and adds none.
    EXPECT_EQ(HelperFiler().MemberFilter().size(), 2u);
}

}  // namespace HelperFilerTests
}  // namespace
