#pragma once

#include <functional>

namespace Brevant::Scenes::Puzzle {

// What the skills reach outside the puzzle: the logout notice a malformed skill definition raises.
// Bound by the composition root; unbound, the notice is not shown, so skills run on their own in tests.
class SkillServices {
public:
    struct Links {
        std::function<void()> notifyLogout;
    };

    static void Bind(Links links);
    static void NotifyLogout();
};

}  // namespace Brevant::Scenes::Puzzle
