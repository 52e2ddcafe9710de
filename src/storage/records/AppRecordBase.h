#pragma once

namespace Brevant::Data {

// The root of every record that the local record store can keep as a row of its class's table. It has
// no fields: a record lists its own with SOLVANE_RECORD. A record whose rows are looked up or deleted by
// key also declares its key with SOLVANE_PRIMARY_KEY; every table and key operation requires one, so a
// keyless record can be decoded and stored whole but never used where a key is needed.
struct AppRecordBase {};

}  // namespace Brevant::Data
