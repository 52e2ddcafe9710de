#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// The account's paid and free currency, as the balance queries answer it.
struct Balance {
    std::int32_t balance_charge_gem = 0;
    std::int32_t balance_free_gem = 0;

    static Balance FromJson(const nlohmann::json& answer) {
        return Balance{AnswerJson::Integer(answer, "balance_charge_gem"),
                       AnswerJson::Integer(answer, "balance_free_gem")};
    }
};

}  // namespace QuentaGameLib
