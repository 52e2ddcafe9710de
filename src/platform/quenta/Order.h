#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// An order the service opened for one product. The game does not look inside it: it hands the order
// back whole to be submitted.
class Order {
public:
    Order() = default;
    explicit Order(nlohmann::json data)
        : data_(data.is_object() ? std::move(data) : nlohmann::json::object()) {}

    static Order FromJson(const nlohmann::json& answer) { return Order(answer); }

    std::string getProductId() const { return AnswerJson::Text(data_, "product_id"); }
    std::string ToJson() const { return data_.dump(); }

private:
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace QuentaGameLib
