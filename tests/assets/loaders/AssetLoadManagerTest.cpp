/*
 * Drives the queue of package opens one step at a time and compares two things, the count of opens
 * still waiting and the answers handed back. Pushed opens wait until a frame starts them, so the
 * tests push, check the count, run a frame and check again. Finished opens land in a vector that
 * the recorder callbacks share.
 */
#include "assets/loaders/AssetLoadManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/loaders/PackageFixture.h"

namespace AssetsTests {
namespace {
namespace OpenQueueTests {

using Request = std::shared_ptr<Engine::AssetPackageRequest>;

class AssetLoadManagerTest : public PackageFixture {
protected:
    std::string packagePath() { return (cacheFolder() / install("stagebg", "stagebg00000001")).string(); }
    // Records every answer it is handed.
    AssetLoadManager::LoadCallback recorder() {
        // The callback holds its own share of the vector, so an answer that comes late still has
        // somewhere valid to go.
        return [answers = answers](const Request& request) { answers->push_back(request); };
    }
    std::shared_ptr<std::vector<Request>> answers = std::make_shared<std::vector<Request>>();
};

TEST_F(AssetLoadManagerTest, APushedOpenStartsAtTheNextFrameAndAnswersOnceDone) {
    EXPECT_EQ(AssetLoadManager::SharedInstance().Get(), queue);
    queue->Push(1, packagePath(), recorder());
    EXPECT_EQ(queue->GetAllProcessCount(), 1);
    Frames(1);
    EXPECT_EQ(queue->GetAllProcessCount(), 0) << "started, so no longer counted";
    ASSERT_TRUE(until([&] { return !answers->empty(); }));
    ASSERT_EQ(answers->size(), 1u);
    ASSERT_TRUE(answers->front());
    EXPECT_TRUE(answers->front()->IsDone());
    EXPECT_TRUE(answers->front()->Package());

    queue->Push(2, std::nullopt, recorder());
    Frames(1);
    ASSERT_EQ(answers->size(), 2u) << "an open without bytes answers at its first step";
    EXPECT_FALSE(answers->back());
}

TEST_F(AssetLoadManagerTest, StoppingEndsPushedAndRunningOpensUnanswered) {
    queue->Push(1, packagePath(), recorder());
    queue->Push(1, packagePath(), recorder());
    Frames(1);
    // The frame above started the first two, so the count below is 3 and not 5, and the stop has
    // to end both running and waiting opens.
    for (int i = 0; i < 3; ++i) {
        queue->Push(1, packagePath(), recorder());
    }
    EXPECT_EQ(queue->GetAllProcessCount(), 3);
    queue->StopAllProcess();
    EXPECT_EQ(queue->GetAllProcessCount(), 0);
    // The condition never holds, so this just lets time pass in which a wrong answer could still
    // arrive.
    until([] { return false; }, 10);
    EXPECT_TRUE(answers->empty());
}

TEST_F(AssetLoadManagerTest, ALaterQueueGivesWayToTheFirst) {
    Engine::Ref<AssetLoadManager> second =
        Engine::SceneObject::Create("other")->AddComponent<AssetLoadManager>();
    Frames(1);
    EXPECT_EQ(AssetLoadManager::SharedInstance().Get(), queue);
    EXPECT_FALSE(second) << "it destroyed itself";
}

}  // namespace OpenQueueTests
}  // namespace
}  // namespace AssetsTests
