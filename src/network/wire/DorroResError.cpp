/*
 * Formats an error as one line of text; an empty reason still leaves the trailing space.
 */
#include "network/wire/DorroResError.h"

namespace Solvane::Http {

std::string DorroResError::ToString() const {
    std::string text = domain + "(" + std::to_string(code) + ")";
    if (!field.empty()) {
        text += "@" + field;
    }
    return text + " " + reason;
}

}  // namespace Solvane::Http
