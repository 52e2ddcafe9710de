#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "services/twitter/FollowByTwitterRecord.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The players this device has already followed through the social network, kept on the device, so that
// each one is counted once per device.
class FollowByTwitterHistoryContainer
    : public Data::UserDataTable<Data::Record::History::FollowByTwitterRecord> {
public:
    // The device's rows; when they do not read, an empty list, and an empty table on the device when it
    // has none (a table that failed to read is kept, its rows may read next time); then onLoad.
    void Load(std::function<void()> onLoad);
    bool Contains(std::uint64_t userId) const;
    // Takes the ids already held out of userIds (the caller's list changes) and stores the rest, in
    // order; onComplete runs at once when none is left, otherwise once the device has them (not when
    // that write fails).
    void Register(std::vector<std::uint64_t>& userIds, std::function<void()> onComplete);
    using UserDataTable::Register;
};

}  // namespace Brevant::App::ClientData
