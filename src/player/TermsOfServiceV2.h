#pragma once

#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::App::ClientData::Prefs {

// The version of the terms of service the player last agreed to on this device; empty before any.
class TermsOfServiceV2 : public Common::Utility::StoredValueBase {
public:
    bool IsAgreed(const std::string& serverPolicyVersion) const {
        return AgreedVersion == serverPolicyVersion;
    }

    std::string AgreedVersion;

    SOLVANE_RECORD(TermsOfServiceV2, AgreedVersion)
};

}  // namespace Brevant::App::ClientData::Prefs
