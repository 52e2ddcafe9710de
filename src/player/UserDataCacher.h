#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData {

// What the device remembers of the player who last logged in on it: the name, the user id and the game
// server the login went to. A device that never finished a login has no server domain. Each change reads
// the stored cache (an empty one when none reads), changes it and stores it at once.
class UserDataCacher {
public:
    class UserCache : public Common::Utility::StoredValueBase {
    public:
        // This device has never completed a login.
        bool IsEmpty() const { return ServerDomain.empty(); }

        std::string UserName;
        std::uint32_t UserID = 0;
        std::string ServerDomain;

        SOLVANE_RECORD(UserCache, UserName, UserID, ServerDomain)
        SOLVANE_STORED_KEY(UserCache, "Brevant.App.ClientData.UserDataCacher+UserCache")
    };

    // The stored cache, or an empty one.
    static UserCache GetCachedUserData();
    // The account's player id of the first basic data.
    static void Update(std::uint32_t userId);
    // The name the server accepted in a change.
    static void UpdateUserName(const std::string& userName);
    // A login has ended: the game server it went to (the active environment's) becomes the cached
    // user's.
    static void OnLogin(const std::string& serverDomain);
    // Forgets the cached user, so that the next login starts without the old account's data.
    static void DeleteCache();
};

}  // namespace Brevant::App::ClientData
