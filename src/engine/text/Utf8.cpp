/*
 * Converts between UTF-8 bytes and code points. Decoding classifies each lead byte, which tells
 * how many continuation bytes must follow and what range the first of them may take, then shifts
 * six bits per continuation into the value. Encoding picks the sequence length from the size of
 * the code point. Both directions write the replacement character where there is no valid code
 * point.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine {
namespace {

struct LeadByte {
    int continuations = -1;  // -1: the byte cannot start a sequence
    uint8_t secondLow = 0x80;
    uint8_t secondHigh = 0xBF;
    char32_t bits = 0;
};

// The bounds of the second byte rule out overlong forms, surrogates and values past U+10FFFF at the
// earliest byte, which is what makes the ill-formed part maximal.
LeadByte readLead(uint8_t b) {
    // 0xC0 and 0xC1 are left out: they could only start overlong forms of values below 0x80.
    if (b >= 0xC2 && b <= 0xDF) {
        return {1, 0x80, 0xBF, b & 0x1Fu};
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return {2, static_cast<uint8_t>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<uint8_t>(b == 0xED ? 0x9F : 0xBF), b & 0x0Fu};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        return {3, static_cast<uint8_t>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<uint8_t>(b == 0xF4 ? 0x8F : 0xBF), b & 0x07u};
    }
    return {};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // A byte yields at most one code point, so the byte count is enough and the loop never
    // reallocates.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i++]);
        if (b < 0x80) {
            out.push_back(b);
            continue;
        }
        const LeadByte lead = readLead(b);
        char32_t value = lead.bits;
        int read = 0;
        // A byte out of range is not consumed, so the outer loop reads it again as a lead: E2 82
        // 41 gives one replacement character and then 'A'.
        for (; read < lead.continuations && i < text.size(); ++read, ++i) {
            const auto c = static_cast<uint8_t>(text[i]);
            const uint8_t low = read == 0 ? lead.secondLow : 0x80;
            const uint8_t high = read == 0 ? lead.secondHigh : 0xBF;
            if (c < low || c > high) {
                break;
            }
            value = (value << 6) | (c & 0x3Fu);
        }
        // For a byte that cannot start a sequence, continuations is -1, which read never equals.
        out.push_back(read == lead.continuations ? value : kReplacementCharacter);
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacementCharacter;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace Engine
