#pragma once

#include <nlohmann/json.hpp>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// Whether the spending alert must be shown before the product is bought ("displayAlert").
struct PurchaseAlert {
    bool DisplayAlert = false;

    static PurchaseAlert FromJson(const nlohmann::json& answer) {
        return PurchaseAlert{AnswerJson::Flag(answer, "displayAlert")};
    }
};

}  // namespace QuentaGameLib
