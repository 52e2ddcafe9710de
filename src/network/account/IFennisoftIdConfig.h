#pragma once

#include <string>

namespace Solvane::GameLib::Login {

// Where the maker's user identifier is kept on an Android device.
class IFennisoftIdConfig {
public:
    virtual ~IFennisoftIdConfig() = default;
    // The name of the preference entry that holds the identifier.
    virtual std::string GetAndroidPreferenceKey() = 0;
};

}  // namespace Solvane::GameLib::Login
