#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// The player's spending alert: on or off, and the amount past which it shows ("purchaseAlert",
// "thresholdAmount").
struct PurchaseAlertSetting {
    PurchaseAlertSetting() = default;
    PurchaseAlertSetting(bool alertPurchase, double thresholdAmount)
        : AlertPurchase(alertPurchase), ThresholdAmount(thresholdAmount) {}

    bool AlertPurchase = false;
    double ThresholdAmount = 0.0;

    static PurchaseAlertSetting FromJson(const nlohmann::json& answer) {
        return PurchaseAlertSetting(AnswerJson::Flag(answer, "purchaseAlert"),
                                    AnswerJson::Number(answer, "thresholdAmount"));
    }
    std::string ToJson() const {
        return nlohmann::json{{"purchaseAlert", AlertPurchase}, {"thresholdAmount", ThresholdAmount}}.dump();
    }
};

}  // namespace QuentaGameLib
