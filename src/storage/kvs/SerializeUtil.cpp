/*
 * Holds the two parts of SerializeUtil that depend on no template type: the throw for a value of
 * the wrong kind and the unpacking of a date.
 */
#include "storage/kvs/SerializeUtil.h"

namespace Brevant::Core::Manager {

void SerializeUtil::wrongKind(const msgpack::object& object) {
    throw Solvane::Http::MsgPackFormatError("a stored value is " +
                                            Solvane::Http::MsgPackSerializer::TypeText(object) +
                                            " where another kind was written");
}

Solvane::DateTime SerializeUtil::date(std::uint64_t packed) {
    // A packed 2^62 + 5 splits into kind 1 by the shift and ticks 5 by the mask.
    constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
    const auto kind = static_cast<int>(packed >> kKindShift);
    // Two bits can hold 0 to 3, so a number above Local is refused before the cast makes a kind of
    // it.
    if (kind > static_cast<int>(Solvane::DateTimeKind::Local)) {
        throw Solvane::Http::MsgPackFormatError("a stored date has no kind");
    }
    // Out-of-range ticks are the date's own std::out_of_range, which reads as unreadable too.
    return Solvane::DateTime(static_cast<std::int64_t>(packed & kTicksMask),
                             static_cast<Solvane::DateTimeKind>(kind));
}

}  // namespace Brevant::Core::Manager
