#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/extensions/LongExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::GameResult::EventResultText {

// A count with thousands separators.
inline std::string N0(std::int64_t value) {
    return Extensions::LongExtension::ToCammaSeparated(value);
}

// A goal text of the master data with the value at "{0}". The text is data, not code: one that does
// not read as a format is shown as it is rather than ending the result screen.
template <class Value>
std::string Goal(std::string_view text, const Value& value) {
    try {
        return Solvane::CompositeFormat::Format(text, value);
    } catch (const std::invalid_argument& error) {
        Debug::LogWarning(std::string("a goal text that is no format: ") + error.what());
        return std::string(text);
    }
}

}  // namespace Brevant::Scenes::GameResult::EventResultText
