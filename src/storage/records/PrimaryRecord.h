#pragma once

#include <type_traits>

#include "storage/records/AppRecordBase.h"
#include "storage/records/ILocalRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data {

// The base of a keyed stored record (Derived names its key field with SOLVANE_PRIMARY_KEY), with the
// key as Key: a 32-bit or a 64-bit signed integer. Keys compare by type as well as by value, so a 64-bit
// 5 never finds a record whose 32-bit key is 5: what a caller looks up with is part of what it means.
template <class Derived, class Key>
class PrimaryRecord : public AppRecordBase, public ILocalRecord {
public:
    using PrimaryKeyType = Key;

    Key PrimaryKey() const {
        static_assert(KeyedRecord<Derived>, "a PrimaryRecord declares its key with SOLVANE_PRIMARY_KEY");
        return static_cast<Key>(self().*Derived::PrimaryKeyField().pointer);
    }

    template <class V>
    bool EqualPK(const V& value) const {
        if constexpr (std::is_same_v<V, Key>) {
            return value == PrimaryKey();
        } else {
            return false;
        }
    }

    // Whether other is a keyed record with a key of the same type and value; false for none.
    template <class Other>
    bool HasPK(const Other* other) const {
        if constexpr (std::is_base_of_v<PrimaryRecord<Other, Key>, Other>) {
            return other != nullptr && EqualPK(other->PrimaryKey());
        } else {
            return false;
        }
    }

    // A shallow copy: fields copied, shared objects shared.
    Derived Clone() const { return self(); }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace Brevant::Data
