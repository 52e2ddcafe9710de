// libFuzzer target: the launch address reader takes any address the platform hands over, and every name
// it reports answers with the value it holds.
//
// The input is the address as a whole.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/customurl/DefaultCustomUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string address(reinterpret_cast<const char*>(data), size);
    Brevant::Core::PellamMC::CustomUrlScheme::DefaultCustomUrl url;
    url.OnOpenUrl(address);
    if (url.IsFromUrl() != !address.empty() || url.GetUrl() != address) {
        __builtin_trap();  // the address read is not the one given
    }
    const auto copy = url.Clone();
    for (const std::string& name : url.GetQueryNames()) {
        if (copy->GetQuery(name) != url.GetQuery(name)) {
            __builtin_trap();  // a copy that reads another query
        }
    }
    return 0;
}
