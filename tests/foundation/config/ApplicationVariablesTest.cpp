/*
 * Checks that the application's facts and folder paths are taken once at initialisation and can
 * then be read from a worker thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "foundation/config/ApplicationVariables.h"
#include "support/TempDir.h"

namespace {

using Solvane::Common::ApplicationVariables;

class ApplicationVariablesTest : public ::testing::Test {
protected:
    // The folders must point into the temporary directory before Initialize reads them.
    void SetUp() override { Engine::ApplicationFolders::RedirectForTests(dir_.Path()); }
    TestSupport::TempDir dir_;
};

TEST_F(ApplicationVariablesTest, FactsAndFoldersAreReadOnceAndThenServeAnyThread) {
    // This value has to be in place before Initialize; the later override must leave no trace.
    Engine::Settings::Override("app.product_name", "First");
    ApplicationVariables::Initialize();
    Engine::Settings::Override("app.product_name", "Second");
    EXPECT_EQ(ApplicationVariables::productName(), "First") << "read once, at the first use";
    EXPECT_EQ(ApplicationVariables::persistentDataPath(), (dir_ / "persistent").string());
    EXPECT_EQ(ApplicationVariables::temporaryCachePath(), (dir_ / "cache").string());
    EXPECT_EQ(ApplicationVariables::bundleIdentifier(), Engine::Settings::Get("app.bundle_identifier"));

    std::string fromWorker;
    std::thread worker([&] { fromWorker = ApplicationVariables::streamingAssetsPath(); });
    // Joining first makes the worker's write to the string visible here and ends its use of the
    // local.
    worker.join();
    EXPECT_EQ(fromWorker, (dir_ / "streaming_assets").string());
}

}  // namespace
