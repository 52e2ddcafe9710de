#pragma once

#include <functional>

namespace Brevant::Data {

// A table of records kept in memory and in the local record store.
class ISQLiteCache {
public:
    virtual ~ISQLiteCache() = default;
    // Fills the rows in memory from the device; onInitialized tells whether that worked.
    virtual void Expand(std::function<void(bool)> onInitialized) = 0;
    // Drops the table on the device and makes it again, empty; the rows in memory stay.
    virtual void DeleteTable() = 0;
    // The same on the database worker, where onEnd runs afterwards.
    virtual void DeleteTable(std::function<void()> onEnd) = 0;
    // Whether the table's file is on the device.
    virtual bool IsExists() = 0;
};

}  // namespace Brevant::Data
