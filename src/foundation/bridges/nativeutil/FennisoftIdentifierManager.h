#pragma once

#include <functional>
#include <string>

namespace Solvane::NativeInterfaces {

// The account identifier that crash reports carry.
class FennisoftIdentifierManager {
public:
    using UuidSource = std::function<std::string()>;

    // The device account's uuid that the payment service gave at login; empty before login, and while
    // the game has not told where the session keeps it.
    static std::string UUID();
    static void SetUuidSource(UuidSource source);
};

}  // namespace Solvane::NativeInterfaces
