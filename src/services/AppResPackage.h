#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap {

// The root of the payload records nested in a response (the `Parameter` of a response record).
struct AppResPackage {
    // A new Target whose every field holds the value of the source's field of the same name. A Target
    // field that the source lacks, or holds in a type it cannot take, is the caller's error
    // (std::invalid_argument naming the field).
    template <Solvane::Record Target, Solvane::Record Source>
    static Target CopyPackage(const Source& source) {
        Target target{};
        Solvane::ForEachField<Target>([&](const auto& to) {
            using To = typename std::decay_t<decltype(to)>::MemberType;
            bool copied = false;
            Solvane::ForEachField<Source>([&](const auto& from) {
                using From = typename std::decay_t<decltype(from)>::MemberType;
                if constexpr (std::is_assignable_v<To&, const From&>) {
                    if (!copied && to.name == from.name) {
                        target.*to.pointer = source.*from.pointer;
                        copied = true;
                    }
                }
            });
            if (!copied) {
                throw std::invalid_argument("CopyPackage: the source has no field " + std::string(to.name) +
                                            " of a type the target takes");
            }
        });
        return target;
    }
};

}  // namespace Brevant::Data::TypeMap
