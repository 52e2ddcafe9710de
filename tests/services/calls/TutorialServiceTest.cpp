/*
 * Checks how stored tutorial progress moves between the server, the tutorial calls and the
 * client's shared tutorial state. SetUp() logs in to a new account, storeProgress() and
 * storedTutorial() set and read that account's progress by server command, and the service calls
 * run in between through ended(). Reading maps the stored process to a step and sub-step, updating
 * sends process and clear flag, and an answer with errors leaves the client's state as it was.
 * Since DataManager is a singleton, each check first puts the state it depends on in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "player/DataManager.h"
#include "services/ServiceFixture.h"
#include "services/calls/tutorial/GetTutorialDataService.h"
#include "services/calls/tutorial/UpdateUserTutorialDataService.h"

namespace {
namespace TutorialServiceTests {

using Brevant::App::ClientData::TutorialStep;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Tutorial::GetTutorialDataService;
using Brevant::Data::Service::Tutorial::UpdateUserTutorialDataService;
using Brevant::Data::TypeMap::Tutorial::GetUserTutorialDataRes;
using Brevant::Data::TypeMap::Tutorial::UpdateUserTutorialDataRes;

// A client logged in with a session the local server opened, its cookie kept as the login answer sets
// it, so that the server answers from the account's own player data.
class TutorialServiceTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as logging in needs the fixture it prepares. The id it
        // returns is what the server commands below use to find the account.
        ServiceFixture::SetUp();
        userId = logInToNewAccount("tutorial-device");
    }

    void storeProgress(std::int32_t process, bool isClear) const {
        server().Command({{"cmd", "player_set_tutorial"},
                          {"userId", userId},
                          {"process", process},
                          {"isClear", isClear},
                          {"isStageClear", false}});
    }
    Json storedTutorial() const {
        return server().Command({{"cmd", "player_get"}, {"userId", userId}})["player"]["tutorial"];
    }

    // Every file below the device's persistent folder, to show that an answer wrote no table.
    static std::set<std::string> deviceFiles() {
        // A set makes two snapshots comparable whatever order the directory is walked in. It holds
        // paths, so it shows added or removed entries, not changed contents.
        std::set<std::string> files;
        const auto root = Engine::ApplicationFolders::PersistentDataPath();
        // Iterating over a missing folder would throw, so a root that does not exist yet counts as
        // an empty set.
        if (std::filesystem::exists(root)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                files.insert(entry.path().string());
            }
        }
        return files;
    }

    // Runs a call whose onError hears the answer's first error, if any; an error without one is noted
    // as an empty error.
    template <class Response, class Call>
    static ServiceTests::CallEnd<Response> ended(Call call) {
        return run<Response>([&](OnSuccess<Response> onSuccess, OnError<Response> onError) {
            call(onSuccess, [onError](const std::optional<Solvane::Http::DorroResError>& first,
                                      const std::optional<Response>& payload) {
                // run() expects an error object, while these services hand over an optional first
                // error. Filling in an empty one keeps the failure visible as a set error instead
                // of losing it.
                onError(first.value_or(Solvane::Http::DorroResError{}), payload);
            });
        });
    }

    std::uint32_t userId = 0;
};

TEST_F(TutorialServiceTest, TheStoredProgressSetsTheStepAndAGameCycleResumesAtItsThirdSubStep) {
    struct Case {
        std::int32_t stored;
        bool isClear;
        TutorialStep step;
        std::int32_t subStep;
    };
    // Stored 4 and 5 both resume the game cycle at sub-step 3, so the stored number is not itself
    // the sub-step. Stored 0 and 6 give the first and last step, with sub-step 0.
    const std::vector<Case> cases = {
        {0, false, TutorialStep::Start, 0},
        {4, false, TutorialStep::GameCycle, 3},
        {5, false, TutorialStep::GameCycle, 3},
        {6, true, TutorialStep::End, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeProgress(c.stored, c.isClear);
        auto& tutorial = DataManager::Instance().Tutorial();
        // A value that no case expects. Without it, a sub-step left over from the previous round,
        // such as the 3 from stored 4 before stored 5, could pass for one the call had set.
        tutorial.TutorialSubStep = 9;
        // Taken after the progress is stored and right before the call, so that a difference can
        // be put down to the answer.
        const auto before = deviceFiles();
        const auto heard = ended<GetUserTutorialDataRes>(GetTutorialDataService::GetTutorialData);
        ASSERT_TRUE(heard.answer) << (heard.error ? heard.error->reason : "no error");
        EXPECT_FALSE(heard.error);
        // The answer keeps the raw process, for example 5, even though the client state beside it
        // now reads GameCycle with sub-step 3.
        EXPECT_EQ(heard.answer->getUserTutorialData->process, c.stored)
            << "the caller hears the answer as it came";
        EXPECT_EQ(tutorial.Tutorialstep(), c.step);
        EXPECT_EQ(tutorial.TutorialSubStep, c.subStep);
        EXPECT_EQ(tutorial.IsTutorialEnd, c.isClear);
        EXPECT_EQ(deviceFiles(), before) << "the answer holds no table to write";
    }
}

TEST_F(TutorialServiceTest, AnUpdateSendsTheClearFlagAsANumberAndTheServerKeepsIt) {
    struct Case {
        std::int32_t process;
        bool isClear;
        std::int32_t sentClear;
    };
    for (const Case& c : std::vector<Case>{{3, false, 0}, {6, true, 1}}) {
        SCOPED_TRACE(c.process);
        const auto before = deviceFiles();
        const auto heard = ended<UpdateUserTutorialDataRes>([&](auto onSuccess, auto onError) {
            UpdateUserTutorialDataService::UpdateTutorialData(c.process, c.isClear, onSuccess, onError);
        });
        ASSERT_TRUE(heard.answer);
        EXPECT_TRUE(heard.answer->updateUserTutorialData);
        // The flag is checked at both ends: the request carries 0 or 1, while the server's own
        // record is compared with the bool.
        const Json sent = sentPayload(UpdateUserTutorialDataService::Url);
        EXPECT_EQ(sent["process"], c.process);
        EXPECT_EQ(sent["isClear"], c.sentClear);
        EXPECT_EQ(storedTutorial()["process"], c.process);
        EXPECT_EQ(storedTutorial()["isClear"], c.isClear);
        EXPECT_EQ(deviceFiles(), before);
    }
}

TEST_F(TutorialServiceTest, ErrorsReachTheCallerWithTheFirstErrorAndLeaveTheTutorialAlone) {
    auto& tutorial = DataManager::Instance().Tutorial();
    // Process 6 with the clear flag would move the tutorial to End, as the first test shows.
    // Starting from InputName makes it visible if the payload were applied despite the errors next
    // to it.
    tutorial.SetTutorialStep(TutorialStep::InputName, false, false);
    answer(GetTutorialDataService::Url,
           {{"payload", {{"getUserTutorialData", {{"process", 6}, {"isClear", true}}}}},
            {"errors", Json::array({error(10001)[0], error(10002)[0]})}});
    const auto read = ended<GetUserTutorialDataRes>(GetTutorialDataService::GetTutorialData);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->code, 10001);
    EXPECT_EQ(tutorial.Tutorialstep(), TutorialStep::InputName);

    // From here the client presents a session that the login did not give it, while userId still
    // names the real account.
    Solvane::Http::DorroUserInfo::SetSessionId("a-session-no-login-opened");
    std::optional<Solvane::Http::DorroResError> refused;
    // This local hides the fixture's ended() for the rest of the test, so a call that goes through
    // the helper has to stand above it.
    bool ended = false;
    UpdateUserTutorialDataService::UpdateTutorialData(6, true, nullptr, [&](const auto& first, const auto&) {
        refused = first;
        ended = true;
    });
    // The refusal logs the player out through its dialog; the call ends once that is closed.
    ASSERT_TRUE(until([&] { return ended || !Dialogs().empty(); }));
    if (!ended) {
        Dialogs().back()->BottomClose().Press();
        ASSERT_TRUE(until([&] { return ended; }));
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, 14) << "the server ties progress to the session, not to a claimed user id";
    // The account was new and nothing here stored progress for it, so 0 shows that the refused
    // process 6 was not written.
    EXPECT_EQ(storedTutorial()["process"], 0);
}

}  // namespace TutorialServiceTests
}  // namespace
