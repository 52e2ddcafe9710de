/*
 * Runs the four basic-data services against the local server and checks what each does to the
 * player model, the DataManager singleton. Except for the first, the tests seed the model, run a
 * service and read the model back. The server answers from what was scripted for the path, so the
 * script has to be in place before the call starts. A complete answer is applied, one lacking a
 * needed part ends in onError with the model as it was, and the item call leaves the seeded values
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/basic/GetBasicDataAfterPuzzleService.h"
#include "services/calls/basic/GetBasicDataEverytimeService.h"
#include "services/calls/basic/GetBasicDataFirstService.h"
#include "services/calls/basic/GetBasicDataItemService.h"
#include "services/calls/ServicePost.h"

namespace {
namespace BasicDataServiceTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::ServicePost;
using namespace Brevant::Data::Service::Basic;
using namespace Brevant::Data::TypeMap::Basic;

class BasicDataServiceTest : public ServiceTests::ServiceFixture {
protected:
    static DataManager& data() { return DataManager::Instance(); }

    // The model as a visit or a play left it, so that a refused answer shows it changed nothing.
    static void seedModel() {
        // Each seeded value differs from what the samples bring, so an applied answer cannot pass
        // for a kept model: the present count is 1 against 4, 6 and 2, and the campaign type 3
        // against 2 and 1.
        data().PresentBoxCountCache = 1;
        data().User().UserName = "kept";
        DailyMissionCampaign campaign;
        campaign.type = 3;
        data().GetMissions().UpdateDailyMissionCampaign(campaign);
        // The list is replaced, not extended, so seeding again in a loop still leaves the single
        // row that expectModelKept counts.
        data().GetMissions().UpdateDailyList({{.userDailyMissionDataId = 70}});
    }
    // Has to name the same values as seedModel: one added only there goes unchecked, and one added
    // only here has no known start.
    static void expectModelKept() {
        EXPECT_EQ(data().PresentBoxCountCache, 1);
        EXPECT_EQ(data().User().UserName, "kept");
        EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 3);
        // Guards the index below. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_EQ(data().GetMissions().DailyMissionList().size(), 1u);
        EXPECT_EQ(data().GetMissions().DailyMissionList()[0]->userDailyMissionDataId, 70);
    }
    // The call, answered with the path's sample less one part, ends in onError with the client's error.
    template <class Response>
    static void expectRefused(const char* path, const char* part,
                              const std::function<void(OnSuccess<Response>, OnError<Response>)>& call) {
        // Seeded anew for each case, so a change let through by one missing part does not also
        // fail the next.
        seedModel();
        sampleWithout(path, part);
        const auto heard = run<Response>(call);
        ASSERT_TRUE(heard.error) << path << " without " << part;
        EXPECT_EQ(heard.error->code, ServicePost::ClientErrorCode) << path << " without " << part;
        // The refused answer still carries its other parts, so a service that applied them one by
        // one before noticing the gap would show up here.
        expectModelKept();
    }

    // The path's sample answer with one part left out.
    static void sampleWithout(const std::string& path, const std::string& part) {
        sample(path, {{"without", Json::array({part})}});
    }
};

TEST_F(BasicDataServiceTest, TheFirstAnswerIsAppliedBeforeTheCallerHears) {
    std::string nameWhenHeard;
    const auto heard = run<GetBasicDataFirstRes>([&](auto onSuccess, auto onError) {
        sample(GetBasicDataFirstService::Url);
        // onSuccess is captured by copy because the outer lambda, whose parameter it is, returns
        // before the answer arrives. What is captured by reference lives in the test body, which
        // waits in run.
        GetBasicDataFirstService::GetBasicDataFirst(
            [&, onSuccess](const auto& answer) {
                // Read inside the callback, since a look at the model after run could not tell
                // whether the answer was applied before or after the caller heard.
                nameWhenHeard = data().User().UserName;
                onSuccess(answer);
            },
            onError);
    });
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(nameWhenHeard, "Mio");
    EXPECT_EQ(data().stages.size(), 2u);
    EXPECT_EQ(data().GetMissions().DailyMissionList().size(), 2u);
    EXPECT_EQ(data().GetClearMissionCount(2, false, DataManager::StageType::Extra), 1);
}

TEST_F(BasicDataServiceTest, AVisitReplacesTheCampaignAndKeepsTheDailyListTheAnswerLeavesOut) {
    seedModel();
    sample(GetBasicDataEverytimeService::Url);
    const auto heard = run<GetBasicDataEverytimeRes>([](auto onSuccess, auto onError) {
        GetBasicDataEverytimeService::GetBasicDataEverytime(onSuccess, onError);
    });
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(data().PresentBoxCountCache, 6);
    EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 2);
    ASSERT_EQ(data().GetMissions().DailyMissionList().size(), 1u) << "no userDailyMission in the answer";
    EXPECT_EQ(data().GetMissions().DailyMissionList()[0]->userDailyMissionDataId, 70);
    // Both keys are sent with null instead of being left out, and comparing the whole object also
    // catches an extra key.
    EXPECT_EQ(sentPayload(GetBasicDataEverytimeService::Url),
              Json({{"accessToken", nullptr}, {"accessTokenSecret", nullptr}}))
        << "no token pair is linked";
}

TEST_F(BasicDataServiceTest, AVisitWithTodaysMissionsReplacesTheDailyList) {
    seedModel();
    // The plain sample has no userDailyMission, so two rows are added. Their ids run 9, 8, and
    // finding 8 at index 1 shows that the answer's order is kept and not sorted by id.
    sample(GetBasicDataEverytimeService::Url,
           {{"with",
             {{"userDailyMission",
               Json::array({{{"userDailyMissionDataId", 9}}, {{"userDailyMissionDataId", 8}}})}}}});
    const auto heard = run<GetBasicDataEverytimeRes>([](auto onSuccess, auto onError) {
        GetBasicDataEverytimeService::GetBasicDataEverytime(onSuccess, onError);
    });
    ASSERT_FALSE(heard.error);
    ASSERT_EQ(data().GetMissions().DailyMissionList().size(), 2u);
    EXPECT_EQ(data().GetMissions().DailyMissionList()[1]->userDailyMissionDataId, 8);
}

TEST_F(BasicDataServiceTest, AfterAPlayTheCampaignPresentCountAndClearCountsAreReplaced) {
    seedModel();
    sample(GetBasicDataAfterPuzzleService::Url);
    const auto heard = run<GetBasicDataAfterPuzzleRes>([](auto onSuccess, auto onError) {
        GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(1, onSuccess, onError);
    });
    ASSERT_FALSE(heard.error);
    EXPECT_EQ(sentPayload(GetBasicDataAfterPuzzleService::Url), Json({{"stageType", 1}}));
    EXPECT_EQ(data().GetMissions().DailyCampaign().Type(), 1);
    EXPECT_EQ(data().PresentBoxCountCache, 2);
    EXPECT_EQ(data().GetClearMissionCount(1, false, DataManager::StageType::Normal), 1);
}

TEST_F(BasicDataServiceTest, AnAnswerWithoutAPartTheModelNeedsReachesOnErrorAndChangesNothing) {
    for (const char* part : {"userMission", "friendFollower", "basicData"}) {
        expectRefused<GetBasicDataFirstRes>(GetBasicDataFirstService::Url, part,
                                            GetBasicDataFirstService::GetBasicDataFirst);
    }
    // userDailyMission is not among these parts: a visit without it is a normal answer that keeps
    // the list already held.
    for (const char* part : {"userMission", "presentData", "basicData", "helperThanks"}) {
        expectRefused<GetBasicDataEverytimeRes>(GetBasicDataEverytimeService::Url, part,
                                                GetBasicDataEverytimeService::GetBasicDataEverytime);
    }
    for (const char* part : {"userMission", "presentData"}) {
        // This call takes the stage type first, so a lambda fits it to the two-callback form; the
        // other two services are passed as they are.
        expectRefused<GetBasicDataAfterPuzzleRes>(
            GetBasicDataAfterPuzzleService::Url, part, [](auto onSuccess, auto onError) {
                GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(1, onSuccess, onError);
            });
    }
}

TEST_F(BasicDataServiceTest, TheItemCallChangesNothingEvenOnSuccess) {
    seedModel();
    sample(GetBasicDataItemService::Url);
    const auto heard = run<GetBasicDataItemRes>(
        [](auto onSuccess, auto onError) { GetBasicDataItemService::GetBasicDataItem(onSuccess, onError); });
    ASSERT_TRUE(heard.answer);
    // The gold reaches the caller through the answer alone; the model's values are compared next.
    EXPECT_EQ(heard.answer->getBasicDataItem.gold, 1500);
    expectModelKept();
}

}  // namespace BasicDataServiceTests
}  // namespace
