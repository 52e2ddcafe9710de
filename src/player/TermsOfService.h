#pragma once

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::App::ClientData::Prefs {

// The terms agreement of older clients, which did not keep the version agreed to. Its presence means the
// player agreed to the first terms; the login carries it over into TermsOfServiceV2.
class TermsOfService : public Common::Utility::StoredValueBase {
public:
    static constexpr const char* LegacyVersion = "1.0.0";

    SOLVANE_RECORD(TermsOfService)
};

}  // namespace Brevant::App::ClientData::Prefs
