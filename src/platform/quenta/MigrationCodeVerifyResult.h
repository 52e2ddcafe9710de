#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// The account that a transfer code and its password unlock, as the verification answers it. It goes back
// whole to requestMigration, whose token proves the verification; neither the token nor the account's ids
// belong in a log.
struct MigrationCodeVerifyResult {
    std::string migration_token;
    std::string src_uuid;
    std::string src_x_uid;
    std::int32_t balance_charge_gem = 0;
    std::int32_t balance_free_gem = 0;

    static MigrationCodeVerifyResult FromJson(const nlohmann::json& answer) {
        return MigrationCodeVerifyResult{
            AnswerJson::Text(answer, "migration_token"), AnswerJson::Text(answer, "src_uuid"),
            AnswerJson::Text(answer, "src_x_uid"), AnswerJson::Integer(answer, "balance_charge_gem"),
            AnswerJson::Integer(answer, "balance_free_gem")};
    }

    std::string ToJson() const {
        return nlohmann::json{{"migration_token", migration_token},
                              {"src_uuid", src_uuid},
                              {"src_x_uid", src_x_uid},
                              {"balance_charge_gem", balance_charge_gem},
                              {"balance_free_gem", balance_free_gem}}
            .dump();
    }
};

}  // namespace QuentaGameLib
