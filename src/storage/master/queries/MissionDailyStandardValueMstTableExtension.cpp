/*
 * Reads a mission target in two steps: the star count picks a band's row, then a column name picks
 * a number from it by walking the record's field list, so the names accepted are those the record
 * declares.
 */
#include "storage/master/queries/MissionDailyStandardValueMstTableExtension.h"

#include <optional>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap::MasterData {

std::shared_ptr<MissionDailyStandardValueMst> MissionDailyStandardValueMstTableExtension::GetByUserStar(
    const MissionDailyStandardValueMstTable& table, std::int32_t stars) {
    return table.GetSingleData([stars](const MissionDailyStandardValueMst& row) {
        // Both ends belong to the band: one from 10 to 20 takes 10 and 20.
        return row.starMin <= stars && stars <= row.starMax;
    });
}

std::int64_t MissionDailyStandardValueMstTableExtension::GetValue(const MissionDailyStandardValueMst* row,
                                                                  std::string_view column) {
    if (!row) {
        return 0;
    }
    std::optional<std::int64_t> value;
    Solvane::ForEachField<MissionDailyStandardValueMst>([&](const auto& field) {
        if (!value && field.name == column) {
            value = static_cast<std::int64_t>(row->*field.pointer);
        }
    });
    return value.value_or(0);
}

}  // namespace Brevant::Data::TypeMap::MasterData
