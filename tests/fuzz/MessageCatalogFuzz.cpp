// libFuzzer target: the reader of compiled message catalogs must read any file or refuse it with a
// MoFormatError, and hold no more than a small multiple of it, never crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/MessageCatalog.h"
#include "foundation/text/MoFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto catalog = Solvane::Localize::MessageCatalog::FromMo(bytes);
        for (std::string_view label : {"", "a", "k0", "Network_0013", "DateTime_0000"}) {
            (void)catalog.GetString(label);
            for (std::int64_t n : {0, 1, 2, 5, 11, 101, -1}) {
                (void)catalog.GetPluralString(label, "plural", n, n);
            }
        }
    } catch (const Solvane::Localize::MoFormatError&) {
    }
    return 0;
}
