/*
 * Collects the fields of an enumeration class together with those of the classes derived from it.
 * Declare records a class's fields and parent and registers the class; the first GetFields for a
 * class gathers its list, and later calls return that same list. Declarations must therefore be
 * complete before a class is first queried. One mutex guards all of it.
 */
#include "foundation/records/ExtendableEnumFieldMap.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Solvane::Common {
namespace {

struct Declaration {
    std::type_index type;
    std::optional<std::type_index> parent;
    std::vector<ExtendableEnumField> fields;
};

// The flag is separate because a collected list may be empty.
struct Entry {
    bool collected = false;
    std::vector<ExtendableEnumField> fields;
};

struct FieldMap {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<Entry>> map;
    std::vector<Declaration> declarations;

    bool derivesFrom(std::type_index type, std::type_index ancestor) const {
        // Walks up the parent links until the ancestor, a root or an undeclared parent. A class
        // does not count as derived from itself, so collect() adds its own fields just once.
        for (const Declaration* d = find(type); d && d->parent;) {
            if (*d->parent == ancestor) {
                return true;
            }
            d = find(*d->parent);
        }
        return false;
    }

    // The pointer is good only while the mutex is held, since a later Declare may reallocate the
    // vector.
    const Declaration* find(std::type_index type) const {
        for (const Declaration& d : declarations) {
            if (d.type == type) {
                return &d;
            }
        }
        return nullptr;
    }

    std::vector<ExtendableEnumField> collect(std::type_index type) const {
        std::vector<ExtendableEnumField> fields;
        if (const Declaration* own = find(type)) {
            fields = own->fields;
        }
        // Descendants at any depth follow in declaration order, not by depth.
        for (const Declaration& d : declarations) {
            if (derivesFrom(d.type, type)) {
                fields.insert(fields.end(), d.fields.begin(), d.fields.end());
            }
        }
        return fields;
    }
};

// Process-wide: it describes the program's enumeration classes, declared during static initialisation
// before any session exists, and holds nothing a run changes.
FieldMap& fieldMap() {
    // Built on first call, so static initialisers in other source files can declare in any order.
    static FieldMap instance;
    return instance;
}

}  // namespace

void ExtendableEnumFieldMap::Register(std::type_index enumType) {
    FieldMap& m = fieldMap();
    std::lock_guard lock(m.mutex);
    auto& entry = m.map[enumType];
    // Registering again keeps the existing entry and its collected list.
    if (!entry) {
        entry = std::make_unique<Entry>();
    }
}

void ExtendableEnumFieldMap::Declare(std::type_index enumType, std::optional<std::type_index> parentType,
                                     std::vector<ExtendableEnumField> fields) {
    {
        FieldMap& m = fieldMap();
        std::lock_guard lock(m.mutex);
        m.declarations.push_back(Declaration{enumType, parentType, std::move(fields)});
    }
    // Register takes the same non-recursive mutex, so the block above must release it first.
    Register(enumType);
}

std::vector<ExtendableEnumField> ExtendableEnumFieldMap::GetFields(std::type_index enumType) {
    FieldMap& m = fieldMap();
    std::lock_guard lock(m.mutex);
    auto found = m.map.find(enumType);
    // An unregistered class gives an empty list and gains no entry.
    if (found == m.map.end()) {
        return {};
    }
    Entry& entry = *found->second;
    if (!entry.collected) {
        entry.collected = true;
        entry.fields = m.collect(enumType);
    }
    return entry.fields;
}

}  // namespace Solvane::Common
