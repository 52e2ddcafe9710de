// libFuzzer target: the JSON helper reads any text as an array of numbers or flags, a record or a bare
// array of records, or refuses it as its contract says (nothing, std::invalid_argument,
// std::out_of_range, or an error of the JSON library for text that parses yet does not fit, which
// reaches the caller on purpose); never a crash, a hang or a leak.
//
// The first byte picks the shape the rest is read as.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/QuietLog.h"
#include "foundation/data/Json.h"
#include "foundation/records/Record.h"

namespace Fuzz {

struct Row {
    std::int32_t id = 0;
    std::string name;
    std::vector<float> rates;
    std::optional<bool> flag;
    SOLVANE_RECORD(Row, id, name, rates, flag)
};

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    if (size == 0) {
        return 0;
    }
    using Brevant::Common::Utility::Json;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 7) {
            case 0:
                (void)Json::FromJson<std::vector<std::int32_t>>(text);
                break;
            case 1:
                (void)Json::FromJson<std::vector<std::uint32_t>>(text);
                break;
            case 2:
                (void)Json::FromJson<std::vector<std::uint64_t>>(text);
                break;
            case 3:
                (void)Json::FromJson<std::vector<float>>(text);
                break;
            case 4:
                (void)Json::FromJson<std::vector<bool>>(text);
                break;
            case 5:
                (void)Json::FromJson<Fuzz::Row>(text);
                break;
            default:
                (void)Json::ListFromJson<Fuzz::Row>(text);
                break;
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
