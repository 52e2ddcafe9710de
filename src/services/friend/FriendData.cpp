/*
 * Tells the player's own row by comparing user ids with the logged-in user's.
 */
#include "services/friend/FriendData.h"

#include "network/wire/DorroUserInfo.h"

namespace Brevant::Data::Record::Friend {

bool FriendData::isOwn() const {
    return userId == Solvane::Http::DorroUserInfo::UserId();
}

}  // namespace Brevant::Data::Record::Friend
