/*
 * A mailto address is split into recipient and query fields while still encoded, and the pieces
 * are decoded afterwards. Opening a mail stores the decoded result, or just the raw address when
 * decoding fails.
 */
#include "platform/mail/LocalMailComposer.h"

#include <string_view>

#include "engine/core/HexDigit.h"

namespace Platform {
namespace {

constexpr std::string_view kScheme = "mailto:";

// Only percent escapes are translated; a "+" stays a plus sign.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Two characters must follow the percent sign: "%41" passes because 2 is below its size of
        // 3, while "%4" has size 2 and fails.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = Engine::HexDigitValue(text[i + 1]);
        const int low = Engine::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "%2F" this is 2 * 16 + 15 = 47, the character "/".
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

}  // namespace

std::optional<LocalMailComposer::Mail> LocalMailComposer::Decode(const std::string& mailtoAddress) {
    std::string_view rest(mailtoAddress);
    if (!rest.starts_with(kScheme)) {
        return std::nullopt;
    }
    rest.remove_prefix(kScheme.size());
    Mail mail{mailtoAddress, {}, {}, {}};
    const std::size_t query = rest.find('?');
    // Without a "?" the position is npos and substr takes everything as the recipient.
    std::optional<std::string> to = percentDecoded(rest.substr(0, query));
    if (!to) {
        return std::nullopt;
    }
    mail.to = std::move(*to);
    std::string_view fields = query == std::string_view::npos ? std::string_view() : rest.substr(query + 1);
    while (!fields.empty()) {
        // Splitting before decoding keeps an escaped "&" inside its value: "subject=a%26b&body=c"
        // gives the subject "a&b" and the body "c".
        const std::size_t end = fields.find('&');
        const std::string_view field = fields.substr(0, end);
        fields = end == std::string_view::npos ? std::string_view() : fields.substr(end + 1);
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        // Decoding comes before the name is checked, so a broken escape in an unknown field also
        // rejects the whole mail.
        std::optional<std::string> value = percentDecoded(field.substr(equals + 1));
        if (!value) {
            return std::nullopt;
        }
        const std::string_view name = field.substr(0, equals);
        // Names are compared as written, case included, and a repeated field keeps its last value.
        if (name == "subject") {
            mail.subject = std::move(*value);
        } else if (name == "body") {
            mail.body = std::move(*value);
        }
    }
    return mail;
}

void LocalMailComposer::OpenMailto(const std::string& mailtoAddress) {
    opened_.push_back(Decode(mailtoAddress).value_or(Mail{mailtoAddress, {}, {}, {}}));
}

}  // namespace Platform
