#pragma once

#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The terms agreement of older clients. Its presence means the player agreed to the first terms; the
// login carries it over into TermsOfServiceV2 and deletes it.
class TermsOfService : public Common::Utility::StoredValueBase {
public:
    static constexpr const char* LegacyVersion = "1.0.0";

    std::string AgreedVersion;

    SOLVANE_RECORD(TermsOfService, AgreedVersion)
    SOLVANE_STORED_KEY(TermsOfService, "Brevant.App.ClientData.Prefs.TermsOfService")
};

}  // namespace Brevant::App::ClientData::Prefs
