/*
 * Checks that registered ids are written to the device's local database and found again by a new
 * run. Loading takes frames to finish and makes the table if the device has none. Register then
 * drops the ids already held from the caller's list, writes the others and calls back once they
 * are stored. Restart separates the two runs, so the second container knows only what the first
 * one stored.
 */
#include "player/FollowByTwitterHistoryContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace FollowHistoryTests {

using Brevant::App::ClientData::FollowByTwitterHistoryContainer;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::Record::History::FollowByTwitterRecord;

class FollowByTwitterHistoryContainerTest : public StorageTests::StorageFixture {
protected:
    // The history as a new run loads it.
    static std::unique_ptr<FollowByTwitterHistoryContainer> loaded() {
        auto history = std::make_unique<FollowByTwitterHistoryContainer>();
        bool done = false;
        // Load answers through its callback, so frames are stepped until that has fired.
        history->Load([&] { done = true; });
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return done; }));
        return history;
    }

    static bool onDevice() {
        return std::filesystem::exists(LocalDBManager::localCachePath<FollowByTwitterRecord>());
    }
};

TEST_F(FollowByTwitterHistoryContainerTest, AFirstLoadMakesTheTableAndFollowedIdsOutliveTheRun) {
    ASSERT_FALSE(onDevice());
    const auto loadedHistory = loaded();
    FollowByTwitterHistoryContainer& history = *loadedHistory;
    EXPECT_TRUE(onDevice());
    ASSERT_TRUE(history.TableCache());
    EXPECT_TRUE(history.TableCache()->empty());

    std::vector<std::uint64_t> first{7};
    bool stored = false;
    history.Register(first, [&] { stored = true; });
    EXPECT_FALSE(stored) << "only once the device has it";
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(stored);

    // 7 is held from before and leaves the list, while both 5s stay in it. The table still gains
    // one row, which makes two with the 7.
    std::vector<std::uint64_t> ids{5, 7, 5};
    stored = false;
    history.Register(ids, [&] { stored = true; });
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{5, 5}))
        << "the caller's list loses the held id, not the repeat";
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(stored);
    EXPECT_EQ(history.TableCache()->size(), 2u) << "one row for 5";

    std::vector<std::uint64_t> held{7, 5};
    bool atOnce = false;
    // With both ids held there is nothing to write, so the callback runs inside Register and no
    // Drain is needed.
    history.Register(held, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    EXPECT_TRUE(held.empty());

    Restart();
    const auto next = loaded();
    EXPECT_TRUE(next->Contains(5));
    EXPECT_TRUE(next->Contains(7));
    // An id that was never registered, to show that Contains does not simply agree.
    EXPECT_FALSE(next->Contains(6));
}

}  // namespace FollowHistoryTests
}  // namespace
