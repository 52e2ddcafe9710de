#pragma once

namespace Brevant::Common::Utility {

// Base of every record the device keeps in its preference store. The store saves and loads only records
// of this base, under the full name of the record's type. The base has no fields: each derived record
// lists its own with SOLVANE_RECORD, which is what the store's serializer walks, and has a parameterless
// constructor that sets its defaults.
class StoredValueBase {
public:
    virtual ~StoredValueBase() = default;

    // True when a record just read has an outdated layout; the store then replaces it with a fresh
    // default record.
    virtual bool IsDiffFormat() { return false; }
    // Runs right before the record is serialized and written.
    virtual void BeforeSave() {}
};

}  // namespace Brevant::Common::Utility
