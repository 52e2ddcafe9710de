#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"

namespace Solvane::Http {

// One error the server reports for a call. Its code's range decides how the client reacts.
struct DorroResError {
    std::string domain;
    std::int32_t code = 0;
    std::string field;  // the request field the error refers to; may be empty
    std::string reason;

    // "domain(code) reason", or "domain(code)@field reason" when the error names a field.
    std::string ToString() const;

    SOLVANE_RECORD(DorroResError, domain, code, field, reason)
};

}  // namespace Solvane::Http
