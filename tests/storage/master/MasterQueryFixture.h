#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"

namespace MasterQueryTests {

// Master tables filled on a device of their own, with the server clock held at one noon in universal
// time, so that "now" is the same moment at every read.
class MasterQueryFixture : public StorageTests::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::seconds(0));
        Engine::MonotonicClock::FreezeForTests();
        Engine::MonotonicClock::AdvanceForTests(1.0);
        Solvane::Http::Util::ServerTime::SetNow(now);
    }

    // Stores the rows and expands the table from them.
    template <class Table, class Row>
    void Fill(Table& table, std::vector<Row> rows) {
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(Drain());
        ASSERT_EQ(table.GetCount(), static_cast<int>(rows.size()));
    }

    static Solvane::DateTime hoursFromNow(int hours) { return now + Solvane::TimeSpan(hours, 0, 0); }

    static inline const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Local};
};

}  // namespace MasterQueryTests
