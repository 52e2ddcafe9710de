#include "foundation/data/JsonUtilityEx.h"

namespace Brevant::Extensions {

nlohmann::json JsonUtilityEx::Parse(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace Brevant::Extensions
