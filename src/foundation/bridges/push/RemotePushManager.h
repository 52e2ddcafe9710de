#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/locator/SingletonComponent.h"
#include "player/prefs/PushOption.h"

namespace Brevant::Core::Manager {

// Tags the device at the remote push service with the player's push choices and user id, so that the
// server side can address news and heart notices.
class RemotePushManager : public Solvane::Common::SingletonComponent<RemotePushManager> {
public:
    static constexpr const char* NewsTag = "37-news";
    static constexpr const char* ReceivedHeartTag = "37-receivedHeart";
    static constexpr const char* UserIdTag = "37-userId";

    using ChoicesSource = std::function<App::ClientData::Prefs::PushOption()>;
    using UserIdSource = std::function<std::optional<std::uint32_t>()>;

    // Where the game keeps the player's push choices and the logged-in user id. Until they are given,
    // every push is wanted and no user id is known.
    static void SetSources(ChoicesSource storedChoices, UserIdSource userId);
    // Sets the news and received-heart tags from the stored push choices.
    void Init();
    // Sets the user-id tag once the login has given a user id.
    void OnLogin();
    // One choice's tag, 1 on and 0 off, when the player changes it.
    static void SetTag(const std::string& tagName, bool on);

private:
    void standby();
    void setTags(bool isNews, bool isReceivedHeart);
};

}  // namespace Brevant::Core::Manager
