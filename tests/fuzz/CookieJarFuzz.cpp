// libFuzzer target: the cookie jar takes any Set-Cookie values for any address, and the Cookie header
// it gives back never holds a byte that a header line cannot carry.
//
// The input's first line is the address of the answer, the second that of the next request, and every
// further line one Set-Cookie value.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/CookieJar.h"
#include "engine/web/SetCookie.h"
#include "engine/web/UrlParts.h"

namespace {

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = lines({reinterpret_cast<const char*>(data), size});
    if (parts.size() < 2) {
        return 0;
    }
    const Engine::CookieJar::Clock::time_point now{std::chrono::seconds(1704067200)};
    (void)Engine::UrlParts::Parse(parts[0]);
    (void)Engine::UrlParts::Parse(parts[1]);
    Engine::CookieJar jar;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        (void)Engine::ParseCookieDate(parts[i]);
        jar.Store(parts[0], parts[i], now);
    }
    for (const std::string& header : {jar.CookieHeader(parts[1], now), jar.CookieHeader(parts[0], now)}) {
        for (const char c : header) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f) {
                __builtin_trap();  // a stored cookie could end the header line early
            }
        }
    }
    return 0;
}
