/*
 * Turns an age answer into a typed group; an answer without a readable "age_group" counts as
 * unsubmitted, because the reader's fallback of 0 is that same value.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// The age group the account registered ("age_group"); groups 1 and 2 are the minors.
class AgeVerification {
public:
    static constexpr std::int32_t AGE_GROUP_UNSUBMITTED = 0;
    static constexpr std::int32_t AGE_GROUP_MINOR_JUNIOR = 1;
    static constexpr std::int32_t AGE_GROUP_MINOR_SENIOR = 2;
    static constexpr std::int32_t AGE_GROUP_ADULT = 3;

    AgeVerification() = default;
    explicit AgeVerification(std::int32_t group) : group_(group) {}

    static AgeVerification FromJson(const nlohmann::json& answer) {
        // The number is kept unchecked: an answer of 7 gives getGroup() 7, which matches none of
        // the constants.
        return AgeVerification(AnswerJson::Integer(answer, "age_group"));
    }

    std::int32_t getGroup() const { return group_; }

private:
    std::int32_t group_ = AGE_GROUP_UNSUBMITTED;
};

}  // namespace QuentaGameLib
