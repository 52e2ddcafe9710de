/*
 * Builds the log text shared by the plain container and the ones with a payload.
 */
#include "network/wire/DorroResContainer.h"

namespace Solvane::Http {

std::string DorroResContainer<void>::ctagAndErrorLines(bool leadingNewline) const {
    std::string text;
    auto addLine = [&](const std::string& line) {
        // With leadingNewline the first line also gets a break, since it follows the payload's
        // text; otherwise breaks only go between lines.
        if (leadingNewline || !text.empty()) {
            text += "\n";
        }
        text += line;
    };
    if (ctag && !ctag->empty()) {
        addLine("ctag = \"" + *ctag + "\"");
    }
    for (const DorroResError& error : errors) {
        addLine("[error] " + error.ToString());
    }
    return text;
}

std::string DorroResContainer<void>::ToString() const {
    return ctagAndErrorLines(false);
}

}  // namespace Solvane::Http
