#include "network/wrapper/MaintenanceRes.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "foundation/data/JsonUtilityEx.h"

namespace Brevant::Data::TypeMap {

MaintenanceRes MaintenanceRes::FromJson(std::string_view json) {
    try {
        return Extensions::JsonUtilityEx::FromJson<MaintenanceRes>(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("the status document does not read: ") + error.what());
    } catch (const std::out_of_range& error) {
        // A number too large for its field: the document cannot be read for what it says either.
        throw std::invalid_argument(std::string("the status document does not read: ") + error.what());
    }
}

bool MaintenanceRes::IsMaintenance() const {
    return maintenance && !maintenance->startTime.empty() && !maintenance->detail.empty();
}

}  // namespace Brevant::Data::TypeMap
