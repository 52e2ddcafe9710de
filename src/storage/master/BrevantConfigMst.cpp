/*
 * Reads the row's text as a number through one shared template, which remembers the last
 * successful result together with its kind.
 */
#include "storage/master/BrevantConfigMst.h"

#include <optional>

#include "foundation/log/Debug.h"
#include "foundation/extensions/IntegerStyle.h"
#include "storage/records/RecordTable.h"

namespace Brevant::Data::TypeMap::MasterData {

std::int32_t BrevantConfigMst::ToInt() {
    return read<std::int32_t>(CacheType::Integer, "ToInt()");
}

std::uint32_t BrevantConfigMst::ToUInt() {
    return read<std::uint32_t>(CacheType::UnsingedInteger, "ToUInt()");
}

std::uint64_t BrevantConfigMst::ToULong() {
    return read<std::uint64_t>(CacheType::UnsignedLong, "ToULong()");
}

template <class T>
T BrevantConfigMst::read(CacheType kind, std::string_view reader) {
    // cacheType names the alternative held in cacheValue, so std::get cannot throw here as long as
    // the two are set together, as below.
    if (cacheType == kind) {
        return std::get<T>(cacheValue);
    }
    const std::optional<T> parsed = Extensions::IntegerStyle::Parse<T>(configData);
    if (!parsed) {
        Debug::LogError(RecordTable<BrevantConfigMst>::FullName() + ":parse error " + std::string(reader) +
                        " => " + configData);
        // Nothing is remembered for a failure, so the next call parses and logs again.
        return 0;
    }
    cacheType = kind;
    cacheValue = *parsed;
    return *parsed;
}

}  // namespace Brevant::Data::TypeMap::MasterData
