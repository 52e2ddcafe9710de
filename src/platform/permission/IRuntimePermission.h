#pragma once

#include <functional>

namespace Platform {

// The phone's system level and the player's leave for guarded features, asked at run time from the
// level that introduced such questions on. Main thread only.
class IRuntimePermission {
public:
    // The guarded features by the numbers the system gives them.
    enum class Permission { Camera = 5 };
    using Answer = std::function<void(bool granted)>;

    virtual ~IRuntimePermission() = default;
    // The system's API level.
    virtual int ApiLevel() const = 0;
    virtual bool HasPermission(Permission permission) const = 0;
    // Asks the player; the answer comes once, perhaps later.
    virtual void RequestPermission(Permission permission, Answer answer) = 0;
};

}  // namespace Platform
