/*
 * Turns a content token from its text form into fields and back, and tests it for expiry. Parse
 * takes what stands before the first '=' as the name, splits the rest at the separator and hands
 * each key and value to applyField, which passes over keys it does not know. ToString writes the
 * form that Parse reads.
 */
#include "network/api/STToken.h"

#include <chrono>
#include <vector>

#include "engine/core/WholeNumber.h"
#include "engine/device/DeviceClock.h"
#include "foundation/text/StringExtension.h"

namespace Solvane::Akamai {
namespace {

std::int64_t parseTime(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return Engine::WholeNumber<std::int64_t>(text).value_or(0);
}

void applyField(STToken& token, std::string_view key, std::string_view value) {
    if (key == "st") {
        token.st = parseTime(value);
    } else if (key == "exp") {
        token.exp = parseTime(value);
    } else if (key == "acl") {
        token.acl = value;
    } else if (key == "hmac") {
        token.hmac = value;
    }
}

}  // namespace

STToken STToken::Parse(std::string_view text) {
    STToken token;
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return token;
    }
    token.name = text.substr(0, equals);
    using Brevant::Extensions::StringExtension;
    // For "n=st=10~exp=20" the name is "n" and the pieces are "st=10" and "exp=20"; acl and hmac
    // stay empty.
    for (const std::string& piece : StringExtension::SplitToList(text.substr(equals + 1), separator, 4)) {
        const std::vector<std::string> parts = StringExtension::SplitToList(piece, '=', 2);
        if (parts.size() == 2) {
            applyField(token, parts[0], parts[1]);
        }
    }
    return token;
}

std::int64_t STToken::UnixTimeNow() {
    const auto sinceEpoch = Engine::DeviceClock::UtcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

std::string STToken::ToString() const {
    return name + "=" + "st=" + std::to_string(st) + separator + "exp=" + std::to_string(exp) + separator +
           "acl=" + acl + separator + "hmac=" + hmac;
}

bool STToken::IsExpired() const {
    // The second exp itself already counts as expired: with exp 100 the token is good at 99 and
    // expired at 100.
    return UnixTimeNow() >= exp;
}

}  // namespace Solvane::Akamai
