#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/log/Debug.h"
#include "storage/master/MasterDataTable.h"

namespace Brevant::Data::TypeMap::MasterData {

// A skill row of an owner at one level; a level the master data lacks falls back, with a warning, to
// the owner's first row, so that a model still shows a skill.
struct SkillRowAtLevel {
    template <class Row, class Owner, class AtLevel>
    static std::shared_ptr<Row> Find(const MasterDataTable<Row>& table, Owner isOwner, AtLevel atLevel,
                                     std::string_view className) {
        if (auto exact = table.GetSingleData([&](const Row& row) { return isOwner(row) && atLevel(row); })) {
            return exact;
        }
        Debug::LogWarning("[" + std::string(className) + "] マスターデータが見つからない");
        return table.GetSingleData([&](const Row& row) { return isOwner(row); });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
