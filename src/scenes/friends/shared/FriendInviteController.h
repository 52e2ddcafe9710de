#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Friends {

// The offer to follow the player whose invitation opened the app. So far what Home asks of it: it
// opens with the search id and tells when it closes.
class FriendInviteController : public Engine::Component {
public:
    static FriendInviteController* Open(std::string searchId);

    // Closes the popup; runs OnQuit once.
    void Close();

    const std::string& SearchId() const { return searchId; }
    std::function<void()> OnQuit;

private:
    std::string searchId;
};

}  // namespace Brevant::Scenes::Friends
