#include "foundation/data/Crypto.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"

namespace Brevant::Common::Utility {
namespace {

// Any thread may scramble a name.
struct CryptoKey {
    std::once_flag read;
    std::string value;
};

// Read once a session, at the first use: every name of a run must be scrambled with the same key. A
// first use that throws leaves it to be read again.
const std::string& key() {
    CryptoKey& key = Engine::Session::Current().Get<CryptoKey>();
    std::call_once(key.read, [&key] {
        std::string text = Engine::Settings::Get(Crypto::KeySetting);
        if (text.size() != Crypto::KeyLength) {
            throw std::runtime_error(std::string("setting ") + Crypto::KeySetting + " must hold " +
                                     std::to_string(Crypto::KeyLength) + " bytes, not " +
                                     std::to_string(text.size()));
        }
        key.value = std::move(text);
    });
    return key.value;
}

}  // namespace

std::string Crypto::Encrypto(std::string_view value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::string& k = key();
    std::string out;
    out.reserve(value.size() * 2);
    for (size_t i = 0; i < value.size(); ++i) {
        auto byte = static_cast<unsigned char>(value[i] ^ k[i % KeyLength]);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0f];
    }
    return out;
}

}  // namespace Brevant::Common::Utility
