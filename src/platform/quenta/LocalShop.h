#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/quenta/LocalAccountServer.h"

namespace QuentaGameLib {

// The store side of the local payment service, shared by the devices of one account server: the
// products on sale, and for each account its registered age group, its orders, its jewel history, its
// spending-alert setting and the passes it bought. An order is opened for one product and completed once;
// completing it adds the product's jewels ("charge_gem", the stand-in's own key, and "free_gem") to the
// account's balance, a line to its history, and for a pass (product type 1) a ticket of 30 days named by
// its "amenity_label" (the stand-in's own key; the product's name without one). Minors
// may spend up to their group's limit in all (the stand-in keeps no calendar months), and every order of
// a minor asks for caution. The alert shows when the setting is on and what the adult has spent with the
// product's price passes the threshold. Counts of jewels go out as text, as the native side sends them.
class LocalShop {
public:
    using Outcome = LocalAccountServer::Outcome;
    using Account = LocalAccountServer::Account;

    static constexpr std::int32_t MalformedBirthday = 15001;
    static constexpr std::int32_t UnknownProduct = 16001;
    static constexpr std::int32_t ExceededMaxAmount = 16002;
    static constexpr std::int32_t UnknownOrder = 16003;
    static constexpr std::int32_t NoRemainOrder = 17000;

    static constexpr std::int32_t JuniorLimit = 5000;
    static constexpr std::int32_t SeniorLimit = 10000;
    static constexpr std::int32_t TicketDays = 30;

    // The setting naming the catalogue on sale from the start (the content builder's
    // server/payment_products.json); without it nothing is on sale until SetProducts.
    static constexpr const char* CatalogueSetting = "quenta.product_catalogue";
    // The setting of a fixed time for the movements the history records ("yyyy-MM-ddTHH:mm:ss+hh:mm"),
    // for a run whose pictures show them; without it each is recorded at the device's time.
    static constexpr const char* MovementTimeSetting = "quenta.movement_time";

    LocalShop();

    // The products of a catalogue file, a list of product records; a file that is missing, unreadable or
    // not a list sells nothing, and the log says why.
    static nlohmann::json ReadCatalogue(const std::string& path);

    // Replaces the products on sale: objects with the product list's keys, and "charge_gem".
    void SetProducts(nlohmann::json products);
    // A payment the store took whose order the app never completed, as after a crash mid-purchase.
    void LeaveUnfinished(const std::string& uuid, const std::string& productId);

    // birthday "yyyy-MM-dd", no later than today on the device's clock. A minor under 16 is a junior,
    // else a senior; anyone else an adult.
    Outcome RegisterAge(const std::string& uuid, bool isMinor, const std::string& birthday);
    Outcome VerifyAge(const std::string& uuid) const;
    Outcome ProductList() const;
    Outcome QueryOrder(const std::string& uuid, const std::string& productId);
    Outcome Submit(const std::string& uuid, const std::string& orderId, Account& account);
    Outcome QueryUnfinishedOrder(const std::string& uuid) const;
    Outcome RestoreOrders(const std::string& uuid, Account& account);
    // Newest first.
    Outcome History(const std::string& uuid, std::int32_t offset, std::int32_t limit) const;
    Outcome PurchaseAlert(const std::string& uuid, double price) const;
    Outcome AlertSetting(const std::string& uuid) const;
    Outcome UpdateAlertSetting(const std::string& uuid, bool alert, double thresholdAmount);
    Outcome TicketStatus(const std::string& uuid) const;

private:
    struct Buyer {
        std::int32_t ageGroup = 0;
        double spent = 0;
        bool alert = true;
        double threshold = 100000;
        std::vector<nlohmann::json> history;
        std::vector<nlohmann::json> tickets;
    };
    enum class OrderState { Open, Paid, Done };
    struct OrderEntry {
        std::string uuid;
        std::string productId;
        OrderState state = OrderState::Open;
    };

    Buyer& buyer(const std::string& uuid) { return buyers_[uuid]; }
    const Buyer* findBuyer(const std::string& uuid) const;
    const nlohmann::json* product(const std::string& productId) const;
    std::string openOrder(const std::string& uuid, const std::string& productId, OrderState state);
    // Adds the order's product to the account and marks it done.
    void complete(OrderEntry& order, Account& account);
    static nlohmann::json orderRecord(const std::string& orderId, const OrderEntry& order);

    nlohmann::json products_;
    std::map<std::string, Buyer> buyers_;
    std::map<std::string, OrderEntry> orders_;  // by order id
    std::int64_t nextOrder_ = 1;
};

}  // namespace QuentaGameLib
