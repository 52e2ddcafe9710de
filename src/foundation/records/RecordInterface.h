#pragma once

#include <string_view>
#include <tuple>

#include "foundation/records/MacroForEach.h"
#include "foundation/records/Record.h"

namespace Solvane {

// A field typed by an interface carries its value's run-time type by name. Only the record types
// listed for the interface with SOLVANE_RECORD_INTERFACE can be written or read there: a name that is
// not listed is refused, so no type is ever chosen by what a peer sends.
template <class Interface>
struct RecordInterface;

template <Record T>
struct KnownRecordType {
    using Type = T;
    std::string_view name;  // full name, namespace and type, dot-separated ("Brevant.Http.GoldReward")
};

template <class I>
concept RegisteredInterface = requires {
    RecordInterface<I>::Types();
};

}  // namespace Solvane

#define SOLVANE_RECORD_INTERFACE_TYPE2_(Type, name) ::Solvane::KnownRecordType<Type>{name},
#define SOLVANE_RECORD_INTERFACE_TYPE_(Interface, pair) SOLVANE_RECORD_INTERFACE_TYPE2_ pair

// At global scope: SOLVANE_RECORD_INTERFACE(Brevant::IReward, (Brevant::GoldReward, "Brevant.GoldReward"),
// ...).
#define SOLVANE_RECORD_INTERFACE(Interface, ...)                                                         \
    template <>                                                                                          \
    struct Solvane::RecordInterface<Interface> {                                                         \
        static constexpr auto Types() {                                                                  \
            return std::tuple{SOLVANE_FOR_EACH(SOLVANE_RECORD_INTERFACE_TYPE_, Interface, __VA_ARGS__)}; \
        }                                                                                                \
    }
