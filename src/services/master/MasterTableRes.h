#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "storage/records/RecordTable.h"

namespace Brevant::Data::TypeMap::MasterData {

// The answer to one master table's download: its rows, under the member named after the row class
// without "Mst", between "get" and "Master" (AmenityMst's rows come as getAmenityMaster). One answer
// type per table, so that a download decodes only the member it asked for.
template <class Row>
struct MasterTableRes : AppResBase {
    // Unset when the server left the member out, which is not a table without rows.
    std::optional<std::vector<Row>> rows;

    static std::string_view MemberName() {
        static const std::string name = memberNameOf(RecordTable<Row>::Name());
        return name;
    }
    static auto RecordFields() {
        return Solvane::FieldList{Solvane::RecordField<MasterTableRes, std::optional<std::vector<Row>>>{
            MemberName(), &MasterTableRes::rows}};
    }

private:
    static std::string memberNameOf(std::string rowName) {
        if (rowName.ends_with("Mst")) {
            rowName.resize(rowName.size() - 3);
        }
        return "get" + rowName + "Master";
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
