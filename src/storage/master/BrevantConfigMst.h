#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/records/Record.h"
#include "storage/master/MasterDataTable.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// One named configuration value of the server, as text. A number read from it stays cached on the row;
// since every lookup hands out the stored row itself, the cache lasts as long as the expanded table.
// One cache serves the three readers, so a row read as two kinds parses again at each switch.
struct BrevantConfigMst : PrimaryRecord<BrevantConfigMst, std::int32_t> {
    enum class CacheType : std::int32_t { Unknown = 0, Integer = 1, UnsingedInteger = 2, UnsignedLong = 3 };

    std::int32_t brevantConfigMstId = 0;
    std::string configName;
    std::string configData;

    // The value as a number of each width; a text that does not parse logs and gives 0, the cache kept.
    std::int32_t ToInt();
    std::uint32_t ToUInt();
    std::uint64_t ToULong();

    static constexpr bool CopyIsTheRow = true;

    SOLVANE_RECORD(BrevantConfigMst, brevantConfigMstId, configName, configData)
    SOLVANE_PRIMARY_KEY(BrevantConfigMst, brevantConfigMstId)

private:
    template <class T>
    T read(CacheType kind, std::string_view reader);

    CacheType cacheType = CacheType::Unknown;
    std::variant<std::monostate, std::int32_t, std::uint32_t, std::uint64_t> cacheValue;
};
class BrevantConfigMstTable : public MasterDataTable<BrevantConfigMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
