/*
 * Tests the logic behind taking presents, without any view. getItemInfo reads a take's answer into
 * the logic's fields, and Classify turns those fields and the answer's id lists into the result
 * that is reported. The later tests run whole takes: box() loads four presents into DataManager, a
 * take picks its ids from them, and the result arrives in one of two slots of Heard after the list
 * is refreshed or a step fails. TouchEnable is the gate that stays shut while a take runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/Members.h"
#include "scenes/home/shared/PresentBoxMainLogic.h"
#include "services/ServiceFixture.h"
#include "services/calls/present/PresentBoxReceiveService.h"
#include "services/calls/present/PresentBoxService.h"

namespace {
namespace PresentBoxMainLogicTests {

using Brevant::App::ClientData::Members;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Record::Present::MemberListDataRecord;
using Brevant::Data::Record::Present::PresentBoxReceiveResult;
using Brevant::Data::Record::Present::PresentReceiveDataRecord;
using Brevant::Data::Service::Present::PresentBoxReceiveService;
using Brevant::Data::Service::Present::PresentBoxService;
using Brevant::UI::PresentBox::PresentBoxMainLogic;
using State = PresentBoxMainLogic::ReceiveState;
using Sort = PresentBoxMainLogic::PresentSort;
using Sort2 = PresentBoxMainLogic::PresentSort2;

constexpr const char* ReceivePath = PresentBoxReceiveService::UrlReceivePresentData;
constexpr const char* ListPath = PresentBoxService::GetPresentData;

// One line of a take's answer, its fields in the record's own order. The category decides how a
// line is read: in these tests 1 adds to the coins, 2 to the hearts, 11 to the medals, 213 brings
// a member and 214 a skill raise.
PresentReceiveDataRecord line(std::int32_t id, const std::string& name, std::int32_t category, std::uint64_t num,
                              bool skillMax = false) {
    return {id, name, category, num, skillMax};
}

// Fills just the fields the logic is checked on: the id, the level and the experience after the
// take.
MemberListDataRecord member(std::int32_t id, std::int32_t level, std::int32_t afterExp) {
    MemberListDataRecord record;
    record.memberId = id;
    record.level = level;
    record.expInfo.afterExp = afterExp;
    return record;
}

class PresentBoxMainLogicTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The member list sits in the shared DataManager and getItemInfo adds to it, so each test
        // starts with none.
        DataManager::Instance().SetMemberList(Members());
    }

    // The box the list answer holds: four presents, cards among them, in the server's order.
    static void box() {
        // Creation times fall from 400 to 100, so newest first gives 1, 2, 3, 4 and oldest first
        // the reverse. Types 101 and 102 are the card presents, with ids 2 and 4.
        const Json receipt = Json::array({
            {{"presentDataId", 1}, {"objectId", 1}, {"presentType", 1}, {"num", 500}, {"createdTime", 400}},
            {{"presentDataId", 2}, {"objectId", 300}, {"presentType", 101}, {"num", 1}, {"createdTime", 300}},
            {{"presentDataId", 3}, {"objectId", 2}, {"presentType", 2}, {"num", 5}, {"createdTime", 200}},
            {{"presentDataId", 4}, {"objectId", 301}, {"presentType", 102}, {"num", 1}, {"createdTime", 100}},
        });
        sample(ListPath, {{"with", {{"receipt", receipt}, {"recieptAllCount", 4}}}});
        const auto listed = run<Brevant::Data::TypeMap::Present::PresentBoxDataRes>(
            [](auto ok, auto failed) { PresentBoxService::GetPresentBoxData(Sort::All, Sort2::GetNew, ok, failed); });
        ASSERT_TRUE(listed.answer);
        // A take looks up its ids in DataManager's list, so the answer has to be stored before a
        // take starts. Tests call box() again to put the four presents back after a refresh has
        // replaced them.
        DataManager::Instance().UpdateFromResponse(*listed.answer);
    }

    // What a take reported, to which callback.
    struct Heard {
        // Separate slots show which callback ran as well as what it was given.
        std::optional<PresentBoxMainLogic::ReceiveResult> received;
        std::optional<PresentBoxMainLogic::ReceiveResult> failed;
        bool ended() const { return received || failed; }
    };
    // The callback keeps a reference to the slot, so the Heard has to outlive the take. Resetting
    // it with an empty value between takes leaves the same object in place.
    static PresentBoxMainLogic::OnResult into(std::optional<PresentBoxMainLogic::ReceiveResult>& slot) {
        return [&slot](const PresentBoxMainLogic::ReceiveResult& result) { slot = result; };
    }
};

TEST_F(PresentBoxMainLogicTest, OneNameIsOneLineWithItsSummedCountAndTheGoodsAreTotalledOverEveryLine) {
    PresentBoxMainLogic logic;
    PresentBoxReceiveResult answer;
    // Gold comes as 100 + 250 = 350 and Heart as 3 + 4 = 7. Names keep the order in which they
    // first appear, and the name, count and id lists match index by index.
    answer.result = {line(1, "Gold", 1, 100), line(2, "Heart", 2, 3), line(1, "Gold", 1, 250),
                     line(11, "Medal", 11, 7), line(2, "Heart", 2, 4)};
    logic.getItemInfo(answer);
    EXPECT_EQ(logic.itemNameList, (std::vector<std::string>{"Gold", "Heart", "Medal"}));
    EXPECT_EQ(logic.itemCountList, (std::vector<std::uint64_t>{350, 7, 7}));
    EXPECT_EQ(logic.itemIdList, (std::vector<std::int32_t>{1, 2, 11}));
    EXPECT_EQ(logic.totalcoin, 350u);
    EXPECT_EQ(logic.totalHeart, 7u);
    EXPECT_EQ(logic.totalMedal, 7u);
    EXPECT_TRUE(logic.IsGetHeart);
    EXPECT_FALSE(logic.IsGetCard);
    EXPECT_EQ(logic.receiveState, State::Success);

    // Lists and totals are cleared for each answer, but the heart flag is not: the box reads it
    // when it closes, perhaps several takes later.
    answer.result = {line(5, "Ticket", 5, 1)};
    logic.getItemInfo(answer);
    EXPECT_EQ(logic.itemNameList, (std::vector<std::string>{"Ticket"})) << "a second answer starts afresh";
    EXPECT_EQ(logic.totalcoin, 0u);
    EXPECT_TRUE(logic.IsGetHeart) << "kept for the life of the box";
}

TEST_F(PresentBoxMainLogicTest, TheStateIsTheOneOfTheLastDistinctNameThatSetsOne) {
    struct Case {
        const char* what;
        std::vector<PresentReceiveDataRecord> lines;
        std::vector<MemberListDataRecord> members;
        State state;
        // Not always a member's id: without a skill raise or a conversion it is the id of the last
        // line, so gold after a member gives 1 in the second case.
        std::int32_t memberId;
        std::vector<std::int32_t> itemIds;
        std::int32_t level;
        std::int32_t exp;
    };
    // The skill raise is given two members and has to use the last one, with level 5 and
    // experience 40. The conversion drops the id 1 of the gold before it, keeps just 61, and takes
    // its member id from the member list while level and experience stay 0.
    const std::vector<Case> cases = {
        {"a member after goods", {line(1, "Gold", 1, 10), line(1001, "Mio", 213, 1)}, {}, State::SuccessMember, 1001,
         {1, 1001}, 0, 0},
        {"goods after a member keep it", {line(1001, "Mio", 213, 1), line(1, "Gold", 1, 10)}, {}, State::SuccessMember,
         1, {1001, 1}, 0, 0},
        {"a skill raise reads the last member's level and experience",
         {line(1002, "Raise", 214, 1)}, {member(1, 2, 3), member(1002, 5, 40)}, State::SuccessMemberSkill, 1002,
         {1002}, 5, 40},
        {"a converted member names the last member and starts the ids afresh",
         {line(1, "Gold", 1, 10), line(61, "Ticket", 5, 1, true)}, {member(1003, 9, 9)}, State::SuccessMemberConvert,
         1003, {61}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have added member 1001; an empty list keeps the cases independent.
        DataManager::Instance().SetMemberList(Members());
        PresentBoxMainLogic logic;
        PresentBoxReceiveResult answer;
        answer.result = c.lines;
        answer.memberList = c.members;
        logic.getItemInfo(answer);
        EXPECT_EQ(logic.receiveState, c.state);
        EXPECT_EQ(logic.memberId, c.memberId);
        EXPECT_EQ(logic.itemIdList, c.itemIds);
        EXPECT_EQ(logic.memberLevel, c.level);
        EXPECT_EQ(logic.memberExp, c.exp);
        // These answers carry neither taken nor refused ids, so Classify passes on the state and
        // member id that getItemInfo found.
        const auto result = logic.Classify(answer);
        EXPECT_EQ(result.State, c.state);
        EXPECT_EQ(result.MemberId, c.memberId);
    }
}

TEST_F(PresentBoxMainLogicTest, AReceivedMemberJoinsTheTeamOnceAsNew) {
    PresentBoxMainLogic logic;
    PresentBoxReceiveResult answer;
    answer.result = {line(1001, "Mio", 213, 1)};
    logic.getItemInfo(answer);
    // The same answer read twice stands for a member who is already owned by the second reading.
    logic.getItemInfo(answer);
    const auto& members = DataManager::Instance().MemberList();
    // Fatal on a wrong size, because the next lines index the first entry.
    ASSERT_EQ(members.List().size(), 1u) << "an owned member is not added again";
    EXPECT_EQ(members.List()[0]->MemberId(), 1001);
    EXPECT_TRUE(members.List()[0]->IsNew());
}

TEST_F(PresentBoxMainLogicTest, TheOutcomeIsErrorForAnyTakenIdThenEmptyForNothingThenPartialForRefusedIds) {
    PresentBoxMainLogic logic;
    PresentBoxReceiveResult answer;
    answer.result = {line(1001, "Mio", 213, 1), line(1, "Gold", 1, 10)};
    answer.isSendableHeartFollowUser = true;

    // Both id lists are filled to show that a taken id outweighs a refused one. The result then
    // carries no names and drops the sendable heart flag, although the answer has both.
    answer.receivedId = {9};
    answer.errorId = {8};
    logic.getItemInfo(answer);
    auto result = logic.Classify(answer);
    EXPECT_EQ(result.State, State::Error) << "even with goods handed out";
    EXPECT_TRUE(result.Name.empty());
    EXPECT_FALSE(result.isSendableHeartFollowUser);

    // getItemInfo is not called again: Classify works on the fields already read, and just the
    // answer's id lists change. With a refused id left, names and totals are reported, but the
    // item ids and the member id are not.
    answer.receivedId.clear();
    result = logic.Classify(answer);
    EXPECT_EQ(result.State, State::SomeReceive);
    EXPECT_EQ(result.Name, (std::vector<std::string>{"Mio", "Gold"}));
    EXPECT_EQ(result.TotalReceivedCoin, 10u);
    EXPECT_TRUE(result.ItemId.empty());
    EXPECT_EQ(result.MemberId, 0);
    EXPECT_TRUE(result.isSendableHeartFollowUser);

    answer.errorId.clear();
    result = logic.Classify(answer);
    EXPECT_EQ(result.State, State::SuccessMember);
    EXPECT_EQ(result.ItemId, (std::vector<std::int32_t>{1001, 1}));

    // The answer still has a line, but its count is 0, which is reported as nothing received.
    answer.result = {line(1, "Gold", 1, 0)};
    logic.getItemInfo(answer);
    result = logic.Classify(answer);
    EXPECT_EQ(result.State, State::Empty);
    EXPECT_TRUE(result.Name.empty());
}

TEST_F(PresentBoxMainLogicTest, ATakeSendsCardPresentsApartAndAFilterKeepsItsRowsOutOfTakingAll) {
    box();
    PresentBoxMainLogic logic;
    // An empty result and no refused ids, so what matters in this test is the ids that were sent.
    sample(ReceivePath, {{"with", {{"result", Json::array()}, {"errorId", Json::array()}}}});
    sample(ListPath);
    Heard heard;
    // The filter leaves out cards 2 and 4, so 1 and 3 go out and the card list is sent empty, not
    // left out. CardOther and GetNew appear as 2 and 0 in the refresh.
    logic.CallReceiveAll(into(heard.received), Sort::CardOther, Sort2::GetNew, into(heard.failed));
    EXPECT_FALSE(logic.TouchEnable()) << "shut from the take";
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    EXPECT_EQ(sentPayload(ReceivePath)["presentDataIdList"], Json({1, 3}));
    EXPECT_EQ(sentPayload(ReceivePath)["presentCardDataIdList"], Json::array());
    EXPECT_EQ(sentPayload(ListPath), Json({{"filterType", 2}, {"sortType", 0}})) << "the refresh keeps the page";
    EXPECT_TRUE(logic.TouchEnable());

    box();
    heard = {};
    // Oldest first the page reads 4, 3, 2, 1. Split by type and kept in that order, this gives 3,
    // 1 for the goods and 4, 2 for the cards.
    logic.CallReceiveAll(into(heard.received), Sort::All, Sort2::GetOld, into(heard.failed));
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    EXPECT_EQ(sentPayload(ReceivePath)["presentDataIdList"], Json({3, 1}));
    EXPECT_EQ(sentPayload(ReceivePath)["presentCardDataIdList"], Json({4, 2}));

    box();
    heard = {};
    // Index 1 on the newest first page is present 2, a card, so its id goes out in the card list
    // and the other list is empty.
    logic.RequestReceive(1, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    EXPECT_EQ(sentPayload(ReceivePath)["presentDataIdList"], Json::array());
    EXPECT_EQ(sentPayload(ReceivePath)["presentCardDataIdList"], Json({2}));
    ASSERT_TRUE(heard.received);
    EXPECT_EQ(heard.received->State, State::Empty);
}

TEST_F(PresentBoxMainLogicTest, ATakeReportsTheReadAnswerOnceTheRefreshedListIsIn) {
    box();
    PresentBoxMainLogic logic;
    sample(ReceivePath, {{"with", {{"result", Json::array({{{"itemId", 1}, {"itemName", "Gold"}, {"itemCategory", 1},
                                                             {"itemNum", 500}}})},
                                   {"errorId", Json::array()}}}});
    // A count of 3 differs from the 4 that box() stored, so finding it proves that the refresh was
    // applied by the time the take reports.
    sample(ListPath, {{"with", {{"receipt", Json::array()}, {"recieptAllCount", 3}}}});
    Heard heard;
    logic.RequestReceive(0, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    ASSERT_TRUE(heard.received);
    EXPECT_EQ(heard.received->State, State::Success);
    EXPECT_EQ(heard.received->TotalReceivedCoin, 500u);
    EXPECT_EQ(DataManager::Instance().RecieptAllCount, 3) << "the refreshed list is in";
    EXPECT_TRUE(DataManager::Instance().Present()->Records().empty());
}

TEST_F(PresentBoxMainLogicTest, AFailedTakeOrAFailedRefreshOpensTheGateAndReportsToTheErrorSide) {
    box();
    PresentBoxMainLogic logic;
    // Goods and an error in one answer: the goods are still read into the result, but the state is
    // Error and the failed callback is the one that runs.
    sample(ReceivePath, {{"with", {{"result", Json::array({{{"itemId", 1}, {"itemName", "Gold"}, {"itemCategory", 1},
                                                             {"itemNum", 5}}})}}},
                         {"errors", error(10001)}});
    Heard heard;
    logic.RequestReceive(0, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    ASSERT_TRUE(heard.failed);
    EXPECT_EQ(heard.failed->State, State::Error);
    EXPECT_EQ(heard.failed->Name, (std::vector<std::string>{"Gold"})) << "read all the same";
    EXPECT_TRUE(logic.TouchEnable());
    // The one request is the one made by box().
    EXPECT_EQ(requestsTo(ListPath), 1u) << "no refresh after a failed take";

    // No result is given here, so the sample's own lines stand, and they read as a converted
    // member. That state is unlike Error, which lets the last check tell the take's outcome from
    // the refresh's failure.
    sample(ReceivePath, {{"with", {{"errorId", Json::array()}}}});
    sample(ListPath, {{"errors", error(10001)}});
    heard = {};
    logic.RequestReceive(0, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    ASSERT_TRUE(until([&] { return heard.ended(); }));
    ASSERT_TRUE(heard.failed);
    EXPECT_EQ(heard.failed->State, State::SuccessMemberConvert) << "the take's own outcome";
    EXPECT_TRUE(logic.TouchEnable());
}

TEST_F(PresentBoxMainLogicTest, AnIndexOutsideTheWaitingPageSendsNothing) {
    box();
    PresentBoxMainLogic logic;
    Heard heard;
    // The page has indexes 0 to 3, so 4 is the first past its end and -1 lies before its start.
    // The gate must stay open, because no answer would come to open it again.
    logic.RequestReceive(4, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    logic.RequestReceive(-1, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    EXPECT_TRUE(logic.TouchEnable());
    EXPECT_EQ(requestsTo(ReceivePath), 0u);
}

TEST_F(PresentBoxMainLogicTest, ATakeAnswerThatCannotBeReadEndsInTheLogoutNotice) {
    box();
    PresentBoxMainLogic logic;
    // A string where a list is expected makes the answer unreadable, which is a different path
    // from an answer that carries an error.
    answer(ReceivePath, {{"payload", {{"receivePresentData", {{"result", "not a list"}}}}}});
    Heard heard;
    logic.RequestReceive(0, into(heard.received), Sort::All, Sort2::GetNew, into(heard.failed));
    EXPECT_TRUE(until([] { return !Dialogs().empty(); })) << "the logout notice";
    // Neither callback runs, so code that waits for a take to end must not count on one in this
    // case.
    EXPECT_FALSE(heard.ended()) << "nothing to show from an answer that cannot be read";
}

}  // namespace PresentBoxMainLogicTests
}  // namespace
