#pragma once

#include <utility>

namespace Brevant::Extensions {

// Every callback of the client is fired through SafeCall, so a caller may leave any callback unset.
class ActionExtension {
public:
    // Calls `action` with the arguments when it is set; an unset action does nothing. Whatever the action
    // throws reaches the caller.
    template <class Action, class... Args>
    static void SafeCall(const Action& action, Args&&... args) {
        if constexpr (requires { static_cast<bool>(action); }) {
            if (!static_cast<bool>(action)) {
                return;
            }
        }
        action(std::forward<Args>(args)...);
    }
};

}  // namespace Brevant::Extensions
