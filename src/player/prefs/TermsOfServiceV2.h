#pragma once

#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The version of the terms of service the player last agreed to on this device; empty before any.
class TermsOfServiceV2 : public Common::Utility::StoredValueBase {
public:
    // The texts must be equal: "1.0" does not agree with "1.0.0".
    bool IsAgreed(const std::string& serverPolicyVersion) const {
        return AgreedVersion == serverPolicyVersion;
    }

    std::string AgreedVersion;

    SOLVANE_RECORD(TermsOfServiceV2, AgreedVersion)
    SOLVANE_STORED_KEY(TermsOfServiceV2, "Brevant.App.ClientData.Prefs.TermsOfServiceV2")
};

}  // namespace Brevant::App::ClientData::Prefs
