#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace QuentaGameLib {

// One product the service sells, read from its JSON record in the product list ("price",
// "currency_code"). A product built without data, or with a field of another type, has no price and an
// empty currency code.
class Product {
public:
    Product() = default;
    explicit Product(const nlohmann::json& data) {
        if (auto price = data.find("price"); price != data.end() && price->is_number()) {
            price_ = price->get<double>();
        }
        if (auto code = data.find("currency_code"); code != data.end() && code->is_string()) {
            currencyCode_ = code->get<std::string>();
        }
    }

    double getPrice() const { return price_; }
    const std::string& getCurrencyCode() const { return currencyCode_; }

private:
    double price_ = 0.0;
    std::string currencyCode_;
};

}  // namespace QuentaGameLib
