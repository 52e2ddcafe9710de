// libFuzzer target: the status document reader must read any text into a document or refuse it with
// std::invalid_argument, never crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "fuzz/QuietLog.h"
#include "network/wrapper/MaintenanceRes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    try {
        const auto document =
            Brevant::Data::TypeMap::MaintenanceRes::FromJson({reinterpret_cast<const char*>(data), size});
        (void)document.IsMaintenance();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
