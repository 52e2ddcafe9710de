#pragma once

#include <string>

namespace Brevant::Scenes::Social {

// The addresses that let other players find this one, and the player search id of an invitation that
// opened the app, kept until Home has offered to follow its sender.
class UserSearchUrlManager {
public:
    static void Startup() {}

    // Keeps the search id of the invitation the app was opened with.
    static void Hold(std::string searchId);
    static bool HasSearchId();
    static const std::string& UserSeearchId();
    static void Clear();
};

}  // namespace Brevant::Scenes::Social
