#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "services/basic/GetBasicDataFirst.h"
#include "services/friend/FriendData.h"
#include "services/userflag/UserFlagRecords.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// Per followed player, whether they are still followed and when this device last sent them a heart;
// one heart may go to each every 24 hours. Held in memory only, from one first basic data to the next.
class SendHeartFlagContainer : public Data::UserDataTable<Data::TypeMap::UserFlag::SendHeartFlag> {
public:
    using Flag = Data::TypeMap::UserFlag::SendHeartFlag;

    // The flags are never on the device: nothing is read and onInitialized is not called.
    void Expand(std::function<void(bool)> onInitialized) override;

    // The flags become the followers of the answer, in order, each followed.
    void CreateFlags(const std::vector<Data::TypeMap::Basic::First::FriendFollower>& followers);
    // Some followed player's last heart lies more than a day before now.
    bool IsExistSendableUser() const;
    void UpdateSendTime(std::uint32_t userId);
    // Hearts went to every followed player at once.
    void RemoveAllUser();
    // A player not held yet may be sent a heart at once; one held keeps the time of their last heart.
    void AddUser(std::uint32_t userId);
    void AddUsers(const std::vector<std::uint32_t>& userIds);
    // The flag stays, with its send time, marked not followed; a negative id matches none.
    void RemoveUser(std::int32_t userId);
    // Flags of players missing from the follow list are marked not followed; none is added or removed.
    void CheckFollowingList(const std::vector<Data::Record::Friend::FriendData>& friends);

private:
    Flag* find(std::uint32_t userId);
};

}  // namespace Brevant::App::ClientData
