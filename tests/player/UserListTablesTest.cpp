/*
 * Loads the tables of played stages and announced contents and follows when they ask the server,
 * what they store on the device and what a report adds. Load reads the device file if there is
 * one; otherwise it requests the list and makes the file from a list that decodes, even an empty
 * one. A second container of the same type stands for the next start of the client. Database work
 * runs in a queue, so a test drains it before it loads stored rows again. Answers are scripted
 * before the load or report that asks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/SQLiteAsync.h"
#include "player/ContentOpenContainer.h"
#include "player/MusicFlagContainer.h"
#include "services/ServiceFixture.h"
#include "services/calls/contentopen/ContentsOpenService.h"
#include "services/calls/stageplay/StagePlayService.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace UserListTablesTests {

using Brevant::App::ClientData::ContentOpenContainer;
using Brevant::App::ClientData::MusicFlagContainer;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::Service::ContentOpen::ContentsOpenService;
using Brevant::Data::Service::StagePlay::StagePlayService;
using Brevant::Data::TypeMap::UserFlag::MusicFlag;

class UserListTablesTest : public ServiceTests::ServiceFixture {
protected:
    // A table as a run of the client makes and loads it.
    template <class Table>
    static std::unique_ptr<Table> loaded() {
        // Init comes before Load, and the function does not return until onEnd has run, since the
        // callback writes to a local variable of this call.
        auto table = std::make_unique<Table>();
        table->Init();
        bool ended = false;
        table->Load([&] { ended = true; });
        // An EXPECT rather than an ASSERT, because the fatal form cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(until([&] { return ended; })) << "onEnd runs in every case";
        return table;
    }

    template <class Row>
    static bool onDevice() {
        return std::filesystem::exists(LocalDBManager::localCachePath<Row>());
    }

    // Every database task queued so far has run.
    static bool drained() {
        bool done = false;
        // The empty task lines up behind the earlier ones, so its callback marks the point where
        // they are done.
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback([] {}, [&done] { done = true; }, nullptr);
        return until([&] { return done; });
    }

    // The answer to a report: a scripted error, or the server's sample.
    static void reportAnswers(const std::string& path, bool fails) {
        if (fails) {
            answer(path, {{"errors", error(10001)}});
        } else {
            sample(path);
        }
    }
};

TEST_F(UserListTablesTest, AFirstStartAsksTheServerAndAnEmptyListSparesTheNextStartTheQuestion) {
    // The list travels as text inside the payload: the value is a string that holds JSON and is
    // decoded in a second step.
    answer(StagePlayService::UrlGetStageIdList, {{"payload", {{"getStageIdList", "[]"}}}});
    const auto first = loaded<MusicFlagContainer>();
    EXPECT_EQ(requestsTo(StagePlayService::UrlGetStageIdList), 1u);
    EXPECT_TRUE(onDevice<MusicFlag>()) << "the empty table is made";
    EXPECT_TRUE(first->TableCache()->empty());

    // The request count stays at 1 because the file exists, although it has no rows: the file, not
    // its content, shows that the server was asked.
    const auto second = loaded<MusicFlagContainer>();
    EXPECT_EQ(requestsTo(StagePlayService::UrlGetStageIdList), 1u) << "the second start reads the device";
    EXPECT_FALSE(second->IsPlayed(3));
}

TEST_F(UserListTablesTest, AListThatDoesNotDecodeOrAFailedRequestCreatesNoTable) {
    struct Case {
        const char* name;
        nlohmann::json script;
    };
    const std::vector<Case> cases = {
        {"stage ids that do not decode", {{"payload", {{"getStageIdList", "{oops"}}}}},
        {"a logical error", {{"errors", error(10001)}}},
    };
    std::size_t asked = 0;
    for (const Case& c : cases) {
        // Both tables get the same kind of failure in each pass, a text that breaks off or a
        // logical error, since each has its own request and its own decoding.
        answer(StagePlayService::UrlGetStageIdList, c.script);
        answer(ContentsOpenService::UrlGetContentTypeList,
               c.script.contains("payload") ? nlohmann::json{{"payload", {{"getContentTypeList", "[4,"}}}}
                                            : c.script);
        const auto stages = loaded<MusicFlagContainer>();
        const auto contents = loaded<ContentOpenContainer>();
        // The request counts run on over the passes. The second pass asks again only because the
        // first left no file behind; a file made from a failed answer would keep the count at 1.
        ++asked;
        EXPECT_EQ(requestsTo(StagePlayService::UrlGetStageIdList), asked) << c.name << ": asked again";
        EXPECT_EQ(requestsTo(ContentsOpenService::UrlGetContentTypeList), asked) << c.name;
        EXPECT_FALSE(onDevice<MusicFlag>()) << c.name;
        EXPECT_FALSE(onDevice<Brevant::Data::Record::ContentOpen::ContentOpenRecord>()) << c.name;
        EXPECT_TRUE(stages->TableCache()->empty()) << c.name;
    }
}

TEST_F(UserListTablesTest, TheServersListsAreStoredAsPlayedStagesAndAnnouncedContents) {
    sample(StagePlayService::UrlGetStageIdList);
    sample(ContentsOpenService::UrlGetContentTypeList);
    const auto stages = loaded<MusicFlagContainer>();
    const auto contents = loaded<ContentOpenContainer>();
    EXPECT_EQ(stages->GetPlayCount(3), 1);
    EXPECT_EQ(stages->GetPlayCount(7), 1);
    EXPECT_FALSE(stages->IsPlayed(4));
    EXPECT_TRUE(contents->IsNotified(27));
    EXPECT_FALSE(contents->IsNotified(5));
    // Without this wait the next load could come before the rows are written.
    ASSERT_TRUE(drained());

    const auto again = loaded<ContentOpenContainer>();
    EXPECT_EQ(requestsTo(ContentsOpenService::UrlGetContentTypeList), 1u);
    EXPECT_TRUE(again->IsNotified(4)) << "read from the device";
}

TEST_F(UserListTablesTest, PlaysAreCountedOnTheDeviceAndAReportRegistersOnlyWhatTheServerAccepted) {
    sample(StagePlayService::UrlGetStageIdList);
    const auto stages = loaded<MusicFlagContainer>();
    // Stage 40 is in neither the server's list nor the table, so the first play has to create its
    // row and the second raises it from 1 to 2.
    stages->AddPlayCount(40);
    EXPECT_EQ(stages->GetPlayCount(40), 1);
    stages->AddPlayCount(40);
    EXPECT_EQ(stages->GetPlayCount(40), 2);
    MusicFlag unplayed;
    unplayed.musicId = 41;
    // Having a row is not enough to count as played: IsPlayed looks at the count, which is 0 in a
    // fresh row.
    stages->Register(unplayed, nullptr);
    EXPECT_FALSE(stages->IsPlayed(41)) << "a row holding 0";

    answer(ContentsOpenService::UrlGetContentTypeList, {{"payload", {{"getContentTypeList", "[]"}}}});
    // The failure goes first. The other way round, stage 42 and content 27 would already be held,
    // and the checks for a failed report could not see that it adds nothing.
    for (const bool fails : {true, false}) {
        reportAnswers(StagePlayService::UrlAddStageId, fails);
        reportAnswers(ContentsOpenService::UrlAddContentType, fails);
        std::vector<std::string> heard;
        const auto contents = loaded<ContentOpenContainer>();
        stages->Report(
            42, [&] { heard.push_back("stage ok"); }, [&] { heard.push_back("stage error"); });
        contents->Report(
            9, [&] { heard.push_back("content ok"); }, [&] { heard.push_back("content error"); });
        // Each report ends in one of its two callbacks, so two entries mean both answers are in,
        // whichever came first.
        ASSERT_TRUE(until([&] { return heard.size() == 2; }));
        EXPECT_EQ(stages->GetPlayCount(42), fails ? 0 : 1) << fails;
        EXPECT_TRUE(contents->IsNotified(27) != fails) << "the content type the server answered is held";
        // The content table registers what the answer names, not what was reported: 9 was sent,
        // the sample answers 27, and 27 is held.
        EXPECT_FALSE(contents->IsNotified(9));
    }
    ASSERT_TRUE(drained());
    // A fresh container reads the device, which shows that local plays and the accepted report
    // were both written and not just held in memory.
    const auto next = loaded<MusicFlagContainer>();
    EXPECT_EQ(next->GetPlayCount(40), 2);
    EXPECT_EQ(next->GetPlayCount(42), 1);
}

}  // namespace UserListTablesTests
}  // namespace
