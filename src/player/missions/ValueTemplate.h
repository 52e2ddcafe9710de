#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/records/Record.h"

namespace Brevant::App::ClientData::Mission {

// A goal counted in chains of at least `chain` pieces; `count` such chains are to be made.
struct ChainCount {
    std::int32_t chain = 0;
    std::int32_t count = 0;

    SOLVANE_RECORD(ChainCount, chain, count)
};

// The counters of a mission value record, walked through the record's one field list, so that the
// declaration order decides which counter is the goal and every counter keeps its own width. A field is
// a 32-bit or 64-bit counter or a ChainCount; nothing else may be listed.
template <class Derived>
class ValueTemplate {
public:
    // The counter that names the goal: its key, its number, and for a ChainCount the chain length.
    struct Field {
        std::string_view key;
        std::int64_t number = 0;
        std::int32_t lowerLimit = 0;
    };

    // The first counter different from 0; a ChainCount counts only when both its numbers are set.
    std::optional<Field> FirstNonZero() const {
        std::optional<Field> found;
        Solvane::ForEachField<Derived>([&](const auto& field) {
            if (!found) {
                found = nonZero(field.name, self().*field.pointer);
            }
        });
        return found;
    }

    // Stores the value in the counter of that exact key at the counter's width; false when no plain
    // counter has that key.
    bool Set(std::string_view key, std::int64_t value) {
        bool stored = false;
        Solvane::ForEachField<Derived>([&](const auto& field) {
            using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
            if constexpr (!std::is_same_v<Member, ChainCount>) {
                if (!stored && field.name == key) {
                    static_cast<Derived&>(*this).*field.pointer = static_cast<Member>(value);
                    stored = true;
                }
            }
        });
        return stored;
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    template <class Member>
    static std::optional<Field> nonZero(std::string_view key, const Member& member) {
        static_assert(std::is_same_v<Member, std::int32_t> || std::is_same_v<Member, std::int64_t> ||
                          std::is_same_v<Member, ChainCount>,
                      "a value record holds counters only");
        if constexpr (std::is_same_v<Member, ChainCount>) {
            if (member.chain != 0 && member.count != 0) {
                return Field{key, member.count, member.chain};
            }
        } else if (member != 0) {
            return Field{key, static_cast<std::int64_t>(member), 0};
        }
        return std::nullopt;
    }
};

}  // namespace Brevant::App::ClientData::Mission
