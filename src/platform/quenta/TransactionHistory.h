#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// One movement of the player's jewels: when ("yyyy-MM-ddTHH:mm:sszzz"), why, and the change of the paid
// and the free jewels.
class Transaction {
public:
    explicit Transaction(const nlohmann::json& data)
        : date_(AnswerJson::Text(data, "date")),
          reason_(AnswerJson::Text(data, "reason")),
          charge_(AnswerJson::Integer(data, "balance_change_charge")),
          free_(AnswerJson::Integer(data, "balance_change_free")) {}

    const std::string& getDate() const { return date_; }
    const std::string& getReason() const { return reason_; }
    std::int32_t getCharge() const { return charge_; }
    std::int32_t getFree() const { return free_; }

private:
    std::string date_;
    std::string reason_;
    std::int32_t charge_ = 0;
    std::int32_t free_ = 0;
};

// One page of the jewel history ("transactions") and whether more pages follow ("has_next").
class TransactionHistory {
public:
    static TransactionHistory FromJson(const nlohmann::json& answer) {
        TransactionHistory history;
        if (auto list = answer.find("transactions"); list != answer.end() && list->is_array()) {
            for (const nlohmann::json& item : *list) {
                history.transactions_.emplace_back(item);
            }
        }
        history.hasMore_ = AnswerJson::Flag(answer, "has_next");
        return history;
    }

    const std::vector<Transaction>& getTransactions() const { return transactions_; }
    bool hasMore() const { return hasMore_; }

private:
    std::vector<Transaction> transactions_;
    bool hasMore_ = false;
};

}  // namespace QuentaGameLib
