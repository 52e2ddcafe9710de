/*
 * Runs the download queue against the local content server and judges it by the order of recorded
 * events. A test publishes files, may set a fault on some, enqueues jobs with their sizes and
 * starts a run, then steps frames until an awaited event appears. A fault that holds one transfer
 * keeps its worker busy, which shows what the rest of the run does meanwhile.
 */
#include "assets/contents/DownloadManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ContentFixture.h"
#include "engine/loop/Time.h"

namespace AssetsTests {
namespace {
namespace DownloadQueueTests {

using Brevant::Core::Manager::DownloadManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The queue over files of the content network; each callback writes what happened into `events`.
class DownloadManagerTest : public ContentFixture {
protected:
    static DownloadManager& queue() { return DownloadManager::Instance(); }
    static std::string url(const std::string& file) {
        return Brevant::Core::Config::BrevantGlobalDefine::GetResourceUrl(
                   Brevant::Core::Config::ResourceType::AssetBundle) +
               file;
    }

    void enqueue(const std::string& file, std::uint64_t size) {
        queue().Enqueue(
            url(file), size,
            [this, file](const std::string& address, const auto& bytes) {
                // An event holds the file and the count of bytes received, such as "a/02 200"; "
                // elsewhere" is added if the reported address is not the queued one, so comparing
                // the text checks both.
                events.push_back(file + " " + std::to_string(bytes.size()) +
                                 (address == url(file) ? "" : " elsewhere"));
            },
            [this](std::uint64_t total, std::uint64_t done) { progress.emplace_back(total, done); },
            [this, file] { events.push_back(file + " cancel"); });
    }
    void start(std::int32_t workers) {
        queue().StartDownload(workers, [this] { events.push_back("complete"); });
    }
    // The transfers the server holds time out, and the player asks for them again.
    static void retryAfterTimeOut() {
        Frames(2);
        // Jumping the clock by 120 seconds brings on the time-out without a real wait.
        Engine::MonotonicClock::AdvanceForTests(120.0);
        ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
        Dialogs().back()->ButtonYes().Press();
    }
    bool heard(const std::string& event) {
        // Finds the event at any position, so the tests check the order separately.
        return until([&] { return std::find(events.begin(), events.end(), event) != events.end(); });
    }

    std::vector<std::string> events;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

TEST_F(DownloadManagerTest, ThreeWorkersStartTwoJobsAtOnceAndCompleteAfterBoth) {
    publish({{"a/01", 100}, {"a/02", 200}});
    // Only the first request is held: a/01 keeps running while a/02 finishes, and the repeat after
    // the time-out is answered.
    fault("a/01", {{"fault", "delay"}, {"seconds", 120}, {"times", 1}});
    enqueue("a/01", 100);
    enqueue("a/02", 200);
    start(3);
    ASSERT_TRUE(heard("a/02 200"));
    ASSERT_TRUE(until([] { return requested().size() == 2; })) << "both were asked for at once";
    EXPECT_THAT(requested(), ::testing::UnorderedElementsAre("a/01", "a/02"));
    // The finished job has left the count and the held one is still in it.
    EXPECT_EQ(queue().QueueCount(), 1);
    Frames(5);
    EXPECT_THAT(events, ElementsAre("a/02 200")) << "the run waits for the running job";
    retryAfterTimeOut();
    ASSERT_TRUE(heard("complete"));
    Frames(5);
    EXPECT_THAT(events, ElementsAre("a/02 200", "a/01 100", "complete"));
}

TEST_F(DownloadManagerTest, OneWorkerRunsTheJobsOneAfterAnother) {
    publish({{"a/01", 100}, {"a/02", 200}, {"a/03", 300}});
    // Zero and negative worker counts must behave like one worker.
    for (std::int32_t workers : {1, 0, -2}) {
        SCOPED_TRACE(workers);
        events.clear();
        // The server's request list keeps growing over the passes, so earlier requests are
        // subtracted: in the second pass it starts at 3, and the first callback sees 4 - 3 = 1.
        const std::size_t before = requested().size();
        const auto asked = [before] { return std::to_string(requested().size() - before); };
        // A count of 1 in this callback shows that a/02 had not been requested yet. The job also
        // leaves out its progress and cancel callbacks.
        queue().Enqueue(
            url("a/01"), 100, [&](const auto&, const auto&) { events.push_back("a/01 asked " + asked()); },
            nullptr, nullptr);
        enqueue("a/02", 200);
        enqueue("a/03", 300);
        queue().StartDownload(workers, [&] { events.push_back("complete asked " + asked()); });
        ASSERT_TRUE(until([&] { return events.size() == 4; }));
        EXPECT_THAT(events, ElementsAre("a/01 asked 1", "a/02 200", "a/03 300", "complete asked 3"));
        EXPECT_EQ(queue().QueueCount(), 0);
    }
}

TEST_F(DownloadManagerTest, AnEmptyQueueCompletesAtOnceAndOnce) {
    start(3);
    // No frame has been stepped, so the completion came from within StartDownload.
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_FALSE(queue().onCompleteDL()) << "a run over the queue ends with its completion";
    Frames(5);
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(DownloadManagerTest, ProgressCountsTheBytesOfTheWholeRunFixedAtItsStart) {
    publish({{"a/01", 1000}, {"a/02", 3000}, {"a/03", 500}});
    // Sending the 3000 bytes in chunks of 500 gives six pieces, so progress can be reported in the
    // middle of a file.
    fault("a/02", {{"fault", "trickle"}, {"chunk", 500}, {"interval", 0.02}});
    enqueue("a/01", 1000);
    enqueue("a/02", 3000);
    start(2);
    // Queued after the start, this job is still downloaded by the run. The total stays 1000 + 3000
    // = 4000, while the bytes done reach 4500.
    enqueue("a/03", 500);
    EXPECT_EQ(queue().QueueCount(), 3) << "waiting jobs count as well as running ones";
    ASSERT_TRUE(heard("complete"));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(std::vector(events.begin(), events.end() - 1),
                ::testing::UnorderedElementsAre("a/01 1000", "a/02 3000", "a/03 500"));
    ASSERT_FALSE(progress.empty());
    for (const auto& [total, done] : progress) {
        EXPECT_EQ(total, 4000u) << "a job queued after the start is not in the total";
    }
    // The total is the same in each pair, so sorted pairs mean that the bytes done never go down.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back().second, 4500u);
    EXPECT_GT(progress.size(), 4u);
    EXPECT_EQ(queue().QueueCount(), 0);
    EXPECT_EQ(queue().GetDownloadSize(), 0u) << "the queue was emptied";
}

TEST_F(DownloadManagerTest, AfterADiscardRunningTransfersStillReportButTheRunNeverCompletes) {
    publish({{"a/01", 100}, {"a/02", 200}, {"a/03", 300}});
    enqueue("a/01", 100);
    enqueue("a/02", 200);
    enqueue("a/03", 300);
    start(2);
    // The two workers already have a/01 and a/02, so only a/03 is still waiting when the queue is
    // emptied.
    queue().Discard();
    EXPECT_EQ(queue().QueueCount(), 0);
    ASSERT_TRUE(heard("a/01 100"));
    ASSERT_TRUE(heard("a/02 200"));
    Frames(20);
    EXPECT_THAT(events, ::testing::UnorderedElementsAre("a/01 100", "a/02 200"))
        << "the waiting job never started";
    // The total was fixed at the start as 100 + 200 + 300 and outlives the discard.
    EXPECT_EQ(progress.back().first, 600u);
    EXPECT_EQ(progress.back().second, 0u) << "a discarded job's bytes no longer count";
}

TEST_F(DownloadManagerTest, AGivenUpJobEndsItsWorkerAndTheOthersFinishTheRun) {
    publish({{"a/01", 100}, {"a/02", 200}});
    // The 404 makes a/01 fail for good, while the delay keeps a/02 running, so the run is still
    // open when the first job is given up.
    fault("a/01", {{"fault", "status"}, {"status", 404}});
    fault("a/02", {{"fault", "delay"}, {"seconds", 120}, {"times", 1}});
    enqueue("a/01", 100);
    enqueue("a/02", 200);
    start(2);
    // The notice of the failure, then the logout notice it leads to.
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(heard("a/01 cancel"));
    // Closing one notice can bring up another, so this goes on until none is left.
    ASSERT_TRUE(until([] {
        if (!Dialogs().empty()) {
            Dialogs().back()->BottomClose().Press();
        }
        return Dialogs().empty();
    }));
    EXPECT_THAT(events, ElementsAre("a/01 cancel")) << "the other worker is still at its job";
    retryAfterTimeOut();
    ASSERT_TRUE(heard("complete"));
    EXPECT_THAT(events, ElementsAre("a/01 cancel", "a/02 200", "complete"));
}

}  // namespace DownloadQueueTests
}  // namespace
}  // namespace AssetsTests
