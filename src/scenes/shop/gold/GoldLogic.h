#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/quenta/Product.h"
#include "platform/quenta/ProductList.h"
#include "platform/quenta/Ticket.h"
#include "scenes/shop/purchase/GameLibProductType.h"
#include "scenes/shop/purchase/IPurchaseGameLibOrderEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibShopProductEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibOrderSequence.h"
#include "scenes/shop/purchase/PurchaseGameLibProductSequence.h"
#include "scenes/shop/ShopController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Shop {

// The products of one shop page and the order of one of them: it hears the product and the order
// sequences, sorts out the page's products (the passes for the pass page, the jewel packs elsewhere) and
// leads an order through the campaign confirmation, the guardian's consent or the spending alert, the
// order dialog, and after the purchase the jewel sync and the result.
class GoldLogic : public UI::UITouchCheck::Context,
                  public Solvane::Purchase::IPurchaseGameLibShopProductEventHandler,
                  public Solvane::Purchase::IPurchaseGameLibOrderEventHandler,
                  public std::enable_shared_from_this<GoldLogic> {
public:
    using ShopType = UI::ShopController::ShopType;
    using Action = std::function<void()>;

    static constexpr const char* MinorLimitKey = "Shop_0000";
    static constexpr const char* InvalidAgeGroupLog = "OnOrderPurchase:Invalid AgeGroup!";

    // Whether the product grants an extra item (a row of AmenityMst names it): a campaign jewel pack.
    static bool IsCampaignPack(const std::string& productId);

    void LoadProductList();
    // The product of the row; an index outside the page's products logs and orders nothing.
    void BeginOrder(int productIndex);
    // An empty product (no id, no texts) for an index outside the page's products, with the log's line.
    QuentaGameLib::Product GetProduct(int index) const;
    int ProductCount() const;
    bool HasProductList() const { return productList.has_value(); }
    Solvane::Purchase::GameLibProductType ProductType() const;
    std::optional<QuentaGameLib::Ticket> GetTicketStatus(const std::string& amenityLabel) const;
    // The page has gone: nothing it set runs again.
    void Drop();

    void OnProcessStart() override;
    void OnProcessFinished(std::function<void()> action) override;
    void OnProductsPopulated(const QuentaGameLib::ProductList& list,
                             const std::vector<QuentaGameLib::Ticket>& tickets) override;
    void OnProductsPopulated(const QuentaGameLib::ProductList& list) override;
    void OnQueryProductListFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnQueryBalance(const QuentaGameLib::Balance& balance) override;
    void OnQueryBalanceFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnOrderFailureByUnregisteredAge(std::function<void()> order) override;
    void OnPurchaseAlertLimitation(const QuentaGameLib::Order& order,
                                   const QuentaGameLib::PurchaseAlert& alert) override;
    void OnPurchaseMinorChargeLimitation(const QuentaGameLib::AgeVerification& ageVerification) override;
    void OnOrderPurchase(const QuentaGameLib::Order& order, const QuentaGameLib::Product& product,
                         const QuentaGameLib::AgeVerification& ageVerification) override;
    void OnOrderPurchaseSuccess() override;
    void OnOrderProprietyFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnOrderPurchaseFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;

    ShopType shopType = ShopType::Gold;
    Action onProductReceived;
    Action onOrderFinished;

private:
    void populate(const QuentaGameLib::ProductList& list);
    void openOrderDialog(const QuentaGameLib::Order& order, const QuentaGameLib::Product& product);
    void submit(const QuentaGameLib::Order& order);
    void showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) const;
    // Made on first use, with this logic, by then owned, as their handler.
    Solvane::Purchase::PurchaseGameLibProductSequence& productListSequence();
    Solvane::Purchase::PurchaseGameLibOrderSequence& orderSequence();

    std::unique_ptr<Solvane::Purchase::PurchaseGameLibProductSequence> productListSequence_;
    std::unique_ptr<Solvane::Purchase::PurchaseGameLibOrderSequence> orderSequence_;
    std::optional<QuentaGameLib::ProductList> productList;
    std::vector<QuentaGameLib::Product> selectedProductList;
    std::vector<QuentaGameLib::Ticket> ticketStatusList;
    QuentaGameLib::Product purchasedProduct;
};

}  // namespace Brevant::Scenes::Shop
