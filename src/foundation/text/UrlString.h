#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Solvane::Http::Util::EncodingUtility {

// Joins addresses and appends queries without doubling or losing the "/", "?" and "&" between parts.
class UrlString {
public:
    // Query pairs in the order they are written; a pair without a key is skipped, a value that is
    // missing leaves nothing after "=".
    using Parameters = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;

    // Throws std::invalid_argument when both base and rel are empty.
    static std::string Join(std::string_view baseUrlString, std::string_view relUrlString,
                            std::string_view encodedParam = {});
    // Throws std::invalid_argument when urlString is empty.
    static std::string Create(std::string_view urlString, const Parameters& parameters);
    static std::string Create(std::string_view baseUrlString, std::string_view relUrlString,
                              const Parameters& parameters);

    // Percent-encodes every byte except letters, digits and "-", ".", "_", "~".
    static std::string EscapeDataString(std::string_view text);

    // The address up to its query or fragment. Log lines show addresses this way: access tokens and
    // other secrets travel in the query.
    static std::string WithoutQuery(std::string_view url);
};

}  // namespace Solvane::Http::Util::EncodingUtility
