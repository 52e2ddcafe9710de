#pragma once

#include <cstdint>
#include <string>

#include "storage/master/BrevantConfigMst.h"

namespace MasterQueryTests {

// One row of the configuration table, which several lookups read their limits from.
inline Brevant::Data::TypeMap::MasterData::BrevantConfigMst ConfigRow(std::int32_t id,
                                                                      const std::string& name,
                                                                      const std::string& data) {
    Brevant::Data::TypeMap::MasterData::BrevantConfigMst row;
    row.brevantConfigMstId = id;
    row.configName = name;
    row.configData = data;
    return row;
}

}  // namespace MasterQueryTests
