/*
 * Turns an id array whose numbers may be quoted into integers by deleting every quote and parsing
 * the remainder, so ["3","7"] is read as [3,7]. A failed parse gives nullopt, while an array
 * without elements is recognised separately and gives an empty list.
 */
#include "services/IdListText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "foundation/data/Json.h"

namespace Brevant::Data::TypeMap {
namespace {

std::string idListWithout(std::string_view text, bool (*drop)(char)) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [drop](char c) { return !drop(c); });
    return kept;
}

bool isIdListQuote(char c) {
    return c == '"';
}

bool isIdListSpace(char c) {
    // The cast keeps bytes above 127 from reaching isspace as negative values, for which its
    // behaviour is undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<std::vector<std::int32_t>> IdListText::Decode(std::string_view text) {
    const std::string unquoted = idListWithout(text, isIdListQuote);
    try {
        if (auto ids = Common::Utility::Json::FromJson<std::vector<std::int32_t>>(unquoted)) {
            return ids;
        }
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // The reader gives nothing for an array without elements as for a text it cannot read.
    if (idListWithout(unquoted, isIdListSpace) == "[]") {
        return std::vector<std::int32_t>{};
    }
    return std::nullopt;
}

}  // namespace Brevant::Data::TypeMap
