#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"

namespace BenchSupport {

// A device and a session of their own, whose master tables a benchmark fills with the rows it times.
class MasterRowsDevice {
public:
    explicit MasterRowsDevice(const std::string& folder) : dir_(folder) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
    }

    // Stores the rows and expands the table over them, stepping frames until it has.
    template <class Table, class Row>
    static void Expand(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        bool done = false;
        table.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(1.0f / 60.0f);
        }
    }

private:
    Engine::Session session_;
    TestSupport::TempDir dir_;
};

}  // namespace BenchSupport
