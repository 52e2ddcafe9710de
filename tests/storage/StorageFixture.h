#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/data/SQLiteAsync.h"
#include "foundation/locator/DefaultContainer.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"

namespace StorageTests {

// A device of its own for every test: the application's folders and the preference store in a fresh
// temporary folder, database files opened as the game opens them, the device clock's zone as the
// machine has it.
class StorageFixture : public TestSupport::EngineFixture {
protected:
    // Every run of the test finds the same device.
    void SetUpSession() override {
        Engine::ApplicationFolders::RedirectForTests(device_.Path());
        Engine::Preferences::UseFolder(device_ / "preferences");
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
    }

    // As a new run of the client on the same device.
    void Restart() { RestartSession(); }

    // Steps frames until every task queued on the database worker so far has run and its main-thread
    // callbacks have come.
    static bool Drain() {
        bool done = false;
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback([] {}, [&done] { done = true; }, nullptr);
        return TestSupport::StepFramesUntil([&] { return done; });
    }

    std::filesystem::path Persistent() const { return Engine::ApplicationFolders::PersistentDataPath(); }

private:
    TestSupport::TempDir device_{"brevant-storage"};
};

}  // namespace StorageTests
