#pragma once

#include <memory>
#include <string_view>

#include "storage/master/BrevantConfigMst.h"

namespace Brevant::Data::TypeMap::MasterData {

class BrevantConfigMstExtension {
public:
    // The first row in table order with exactly that name, itself; none (after the table's "not found"
    // warning) when there is none.
    static std::shared_ptr<BrevantConfigMst> GetByName(const BrevantConfigMstTable& table,
                                                       std::string_view name) {
        return table.GetSingleData([name](const BrevantConfigMst& row) { return row.configName == name; });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
