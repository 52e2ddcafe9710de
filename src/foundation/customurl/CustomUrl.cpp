/*
 * Splits an address's query into decoded names and values and answers lookups on them. ParseQuery
 * cuts at the separators before Decode runs on each part, so an escaped "&" or "=" stays inside
 * its text. parseAdjustDeeplink must run after the outer query is stored, because it looks for the
 * nested link among those arguments.
 */
#include "foundation/customurl/CustomUrl.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/HexDigit.h"

namespace Brevant::Core::PellamMC::CustomUrlScheme {
namespace {

constexpr std::string_view NestedLinkKey = "adjust_deeplink";

}  // namespace

std::vector<std::string> CustomUrl::GetQueryNames() const {
    std::vector<std::string> names;
    if (query) {
        for (const auto& entry : *query) {
            names.push_back(entry.first);
        }
    }
    return names;
}

// An argument with an empty value gives the same answer as a missing one; GetQueryNames tells them
// apart.
std::string CustomUrl::GetQuery(const std::string& key) const {
    if (!query) {
        return {};
    }
    const auto found = query->find(key);
    return found == query->end() ? std::string{} : found->second;
}

CustomUrl::Query CustomUrl::ParseQuery(std::string_view escapedQuery) {
    Query parsed;
    std::size_t start = 0;
    while (start <= escapedQuery.size()) {
        const std::size_t end = std::min(escapedQuery.find('&', start), escapedQuery.size());
        const std::string_view piece = escapedQuery.substr(start, end - start);
        // At the last piece end is the size, so start becomes size + 1 and the loop stops.
        start = end + 1;
        // The first "=" splits the piece, so "a=b=c" gives the value "b=c".
        const std::size_t equals = piece.find('=');
        if (piece.empty() || equals == std::string_view::npos) {
            continue;
        }
        parsed[Decode(piece.substr(0, equals))] = Decode(piece.substr(equals + 1));
    }
    return parsed;
}

std::string CustomUrl::Decode(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '+') {
            text.push_back(' ');
            continue;
        }
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. An escape that is cut short or not
        // hexadecimal, such as "%4" or "%zz", yields -1 and is kept as written.
        const int high = c == '%' && i + 2 < escaped.size() ? Engine::HexDigitValue(escaped[i + 1]) : -1;
        const int low = high >= 0 ? Engine::HexDigitValue(escaped[i + 2]) : -1;
        if (low >= 0) {
            text.push_back(static_cast<char>(high * 16 + low));
            i += 2;
            continue;
        }
        text.push_back(c);
    }
    return text;
}

void CustomUrl::parseAdjustDeeplink() {
    if (!query) {
        return;
    }
    const auto nested = query->find(std::string(NestedLinkKey));
    if (nested == query->end()) {
        return;
    }
    const std::size_t mark = nested->second.find('?');
    if (mark == std::string::npos) {
        return;
    }
    // The nested link was decoded once as a value, so "x%3Fa%3D1" is "x?a=1" by now and yields a =
    // 1. try_emplace leaves an outer argument of the same name untouched.
    for (auto& [name, value] : ParseQuery(std::string_view(nested->second).substr(mark + 1))) {
        query->try_emplace(name, std::move(value));
    }
}

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme
