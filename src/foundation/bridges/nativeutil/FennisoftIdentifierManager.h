#pragma once

#include <string>

namespace Solvane::NativeInterfaces {

// The account identifier that crash reports carry.
class FennisoftIdentifierManager {
public:
    // The device account's uuid that the payment service gave at login; empty before login.
    static std::string UUID();
};

}  // namespace Solvane::NativeInterfaces
