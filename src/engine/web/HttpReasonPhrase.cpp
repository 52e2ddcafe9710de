/*
 * Finds a status by binary search in a constant sorted table and falls back to "Unknown" when the
 * code is not in it. The returned view points at a string literal, so it stays valid for the whole
 * run.
 */
#include "engine/web/HttpReasonPhrase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {

std::string_view HttpReasonPhrase(long status) {
    // Keep the rows in ascending order of code, since the search below depends on it, and raise
    // the array size with each added row. A size larger than the list would leave rows with code 0
    // at the end and break the order.
    static constexpr std::array<std::pair<long, std::string_view>, 41> kPhrases = {{
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Content Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {422, "Unprocessable Content"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    }};
    auto it = std::lower_bound(kPhrases.begin(), kPhrases.end(), status,
                               [](const auto& entry, long code) { return entry.first < code; });
    // The search gives the first row not below the status, which may be another code: 418 lands on
    // 422 and yields "Unknown". For 600 it gives the end, which must be tested before the row is
    // read.
    return it != kPhrases.end() && it->first == status ? it->second : "Unknown";
}

}  // namespace Engine
