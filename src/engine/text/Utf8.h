#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Text arrives as UTF-8 from catalogs, the server and the player. Decoding never fails: each maximal
// ill-formed part (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, a value
// past U+10FFFF) becomes one replacement character, so what a label shows stays readable and lines up
// with what other decoders show for the same bytes.
std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, which it replaces; a text no longer than one decoded into `out` before takes no
// new storage.
void DecodeUtf8(std::string_view text, std::u32string& out);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace Engine
