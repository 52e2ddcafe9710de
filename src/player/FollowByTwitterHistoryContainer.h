#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace Brevant::App::ClientData {

// The players this device has already followed through the social network, so that each one is
// counted once. The rows are held in memory; keeping them on the device comes with the per-user tables.
class FollowByTwitterHistoryContainer {
public:
    // Starts an empty row list.
    void Init() { followed_.clear(); }
    bool Contains(std::uint64_t userId) const { return followed_.contains(userId); }
    // Takes the ids already held out of userIds (the caller's list changes), holds the rest and then
    // calls onComplete.
    void Register(std::vector<std::uint64_t>& userIds, const std::function<void()>& onComplete);
    // Deletes the history's file from the device; the rows in memory stay.
    static void DeleteFile();

private:
    std::set<std::uint64_t> followed_;
};

}  // namespace Brevant::App::ClientData
