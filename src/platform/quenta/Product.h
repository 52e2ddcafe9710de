#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "platform/quenta/AnswerJson.h"

namespace QuentaGameLib {

// One product the service sells, as its record in the product list gives it. Numbers may come as text;
// a missing or unreadable field reads as 0 or an empty text, so a product built without data has no id
// and empty texts. The record goes back whole when the service is asked about the product.
class Product {
public:
    Product() = default;
    explicit Product(nlohmann::json data)
        : data_(data.is_object() ? std::move(data) : nlohmann::json::object()) {}

    std::string getProductId() const { return text("product_id"); }
    std::string getName() const { return text("name"); }
    std::string getDescription() const { return text("description"); }
    double getPrice() const { return AnswerJson::Number(data_, "price"); }
    std::string getFormattedPrice() const { return text("formatted_price"); }
    std::string getCurrencyCode() const { return text("currency_code"); }
    std::int32_t getCampaignMode() const { return AnswerJson::Integer(data_, "campaign_mode"); }
    std::int32_t getConsumable() const { return AnswerJson::Integer(data_, "consumable"); }
    std::int32_t getLimitedCount() const { return AnswerJson::Integer(data_, "limited_count"); }
    std::int32_t getFree() const { return AnswerJson::Integer(data_, "free_gem"); }
    std::string getThumbnail() const { return text("thumbnail_url"); }
    std::string getEndDatetime() const { return text("end_datetime"); }
    std::int32_t getProductType() const { return AnswerJson::Integer(data_, "product_type"); }

    std::string ToJson() const { return data_.dump(); }

private:
    std::string text(const char* key) const { return AnswerJson::Text(data_, key); }

    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace QuentaGameLib
