#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::ContentOpen {

// A content whose opening or first-time guidance the player has already been shown, by its content
// type. The content types themselves come with the services that report them.
struct ContentOpenRecord : PrimaryRecord<ContentOpenRecord, std::int32_t> {
    std::int32_t contentType = 0;

    SOLVANE_RECORD(ContentOpenRecord, contentType)
    SOLVANE_PRIMARY_KEY(ContentOpenRecord, contentType)
};

}  // namespace Brevant::Data::Record::ContentOpen
