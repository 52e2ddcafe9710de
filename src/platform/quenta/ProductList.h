#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "platform/quenta/Product.h"

namespace QuentaGameLib {

// The products on sale, jewel packs and passes alike, in the service's order ("products").
class ProductList {
public:
    ProductList() = default;
    explicit ProductList(std::vector<Product> products) : products_(std::move(products)) {}

    static ProductList FromJson(const nlohmann::json& answer) {
        std::vector<Product> products;
        if (auto list = answer.find("products"); list != answer.end() && list->is_array()) {
            for (const nlohmann::json& item : *list) {
                products.emplace_back(item);
            }
        }
        return ProductList(std::move(products));
    }

    std::int32_t getProductCount() const { return static_cast<std::int32_t>(products_.size()); }
    // Throws std::out_of_range for an index outside the list.
    const Product& getProduct(std::int32_t index) const {
        return products_.at(static_cast<std::size_t>(index));
    }

private:
    std::vector<Product> products_;
};

}  // namespace QuentaGameLib
