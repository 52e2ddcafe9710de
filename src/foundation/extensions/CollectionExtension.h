#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/records/MaybeMissing.h"

namespace Brevant::Extensions {

// Null-tolerant walks and lookups over sequences. ForEach and IsNullOrEmpty accept a missing sequence
// (see MaybeMissing.h); the lookups need one that is there.
class CollectionExtension {
public:
    // Calls the action on each element in order. An action that returns a flag stops the walk after the
    // first true (it must be set); any other action is fired through SafeCall, so an unset one walks the
    // sequence and calls nothing.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, const Action& act) {
        auto* present = PresentOrNone(sequence);
        if (!present) {
            return;
        }
        for (auto&& element : *present) {
            if constexpr (std::is_same_v<decltype(act(element)), bool>) {
                if (act(element)) {
                    return;
                }
            } else {
                ActionExtension::SafeCall(act, element);
            }
        }
    }

    // Position of the first element the predicate accepts; -1 when none does.
    template <class Sequence, class Predicate>
    static int FindIndex(const Sequence& sequence, const Predicate& pred) {
        int index = 0;
        for (const auto& element : sequence) {
            if (pred(element)) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    // The first element the predicate accepts; the element type's default when none does.
    template <class Sequence, class Predicate>
    static auto Find(const Sequence& sequence, const Predicate& pred) {
        using Element = std::decay_t<decltype(*std::begin(sequence))>;
        for (const auto& element : sequence) {
            if (pred(element)) {
                return Element(element);
            }
        }
        return Element{};
    }

    // How many elements the predicate accepts. The count is taken once, before the walk.
    template <class List, class Predicate>
    static int CountIf(const List& list, const Predicate& match) {
        const size_t count = std::size(list);
        int matches = 0;
        for (size_t i = 0; i < count; ++i) {
            if (match(list[i])) {
                ++matches;
            }
        }
        return matches;
    }

    template <class Sequence>
    static bool IsNullOrEmpty(Sequence&& sequence) {
        auto* present = PresentOrNone(sequence);
        return !present || std::begin(*present) == std::end(*present);
    }
};

}  // namespace Brevant::Extensions
