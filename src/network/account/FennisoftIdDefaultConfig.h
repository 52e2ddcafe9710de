#pragma once

#include <string>

#include "network/account/IFennisoftIdConfig.h"

namespace Solvane::GameLib::Login {

// The entry's name is the keyed hash of a fixed input (setting "fennisoft.preference_key_input", 16
// printable characters) in Base64, with the characters a preference name cannot hold ("/", "*", "?")
// replaced by "!", "@" and "#".
class FennisoftIdDefaultConfig : public IFennisoftIdConfig {
public:
    std::string GetAndroidPreferenceKey() override;
};

}  // namespace Solvane::GameLib::Login
