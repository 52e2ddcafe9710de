#pragma once

#include <concepts>
#include <cstdint>

namespace Brevant::Data::TypeMap {

// An answer record that reports how the server's own call to the social network went: its
// `twitterErrorCode` is that call's status, 200 while the stored authorisation still works.
template <class Record>
concept ITwitterError = requires(Record record) {
    { record.twitterErrorCode } -> std::same_as<std::int32_t&>;
};

class ITwitterErrorExtension {
public:
    // The player's social-network authorisation no longer works, so the screens offer to link again.
    template <ITwitterError Record>
    static bool IsUnauthorized(const Record& record) {
        return record.twitterErrorCode != AuthorisedStatus;
    }

    static constexpr std::int32_t AuthorisedStatus = 200;
};

}  // namespace Brevant::Data::TypeMap
