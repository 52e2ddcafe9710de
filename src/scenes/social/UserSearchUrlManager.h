#pragma once

namespace Brevant::Scenes::Social {

// The addresses that let other players find this one; nothing to prepare at start-up.
class UserSearchUrlManager {
public:
    static void Startup() {}
};

}  // namespace Brevant::Scenes::Social
