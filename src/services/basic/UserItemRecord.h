#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

// Two classes of one short name: the item stock of the first basic-data answer and the row of the
// item stock table. The store names a class's file after its short name, so both keep their rows in
// the same file.

namespace Brevant::Data::TypeMap::Basic::First {

struct UserItemRecord : PrimaryRecord<UserItemRecord, std::int32_t> {
    std::int32_t itemId = 0;  // the item master id
    std::int32_t itemCategory = 0;
    std::int32_t itemNum = 0;  // held

    SOLVANE_RECORD(UserItemRecord, itemId, itemCategory, itemNum)
    SOLVANE_PRIMARY_KEY(UserItemRecord, itemId)
};

}  // namespace Brevant::Data::TypeMap::Basic::First

namespace Brevant::Data::Record::Home {

struct UserItemRecord : PrimaryRecord<UserItemRecord, std::int32_t> {
    std::int32_t itemId = 0;
    std::int32_t itemCategory = 0;
    std::int32_t itemNum = 0;

    SOLVANE_RECORD(UserItemRecord, itemId, itemCategory, itemNum)
    SOLVANE_PRIMARY_KEY(UserItemRecord, itemId)
};

}  // namespace Brevant::Data::Record::Home
