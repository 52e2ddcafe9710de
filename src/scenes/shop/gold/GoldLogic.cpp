/*
 * Takes a shop page from its product list to a finished purchase, as the handler of two sequences,
 * one for products and one for orders. BeginOrder asks for the order's propriety; the answers then
 * lead to the birth-date popup, the purchase alert, the minor's limit notice or the order dialog.
 * The alert's OK and the dialog's Buy both end in submit, and a success reloads the products and
 * syncs the jewels. Popup callbacks hold this logic weakly, so one that outlives the page does
 * nothing. purchasedProduct carries the chosen product from BeginOrder to the success.
 */
#include "scenes/shop/gold/GoldLogic.h"

#include <cstdint>
#include <utility>

#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/AgeVerificationLogic.h"
#include "scenes/shop/order/UIDialogOrder.h"
#include "scenes/shop/order/UIDialogPurchase.h"
#include "scenes/shop/order/UIDialogPurchaseAlert.h"
#include "scenes/shop/order/UIPopupCampaignJewlComfirmController.h"
#include "scenes/shop/order/UIPopupShopParentalControlController.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Shop {
namespace {

using Extensions::ActionExtension;
using QuentaGameLib::AgeVerification;
using QuentaGameLib::Order;
using QuentaGameLib::Product;
using Solvane::Purchase::GameLibProductType;

}  // namespace

bool GoldLogic::IsCampaignPack(const std::string& productId) {
    using Data::TypeMap::MasterData::AmenityMst;
    using Data::TypeMap::MasterData::AmenityMstTable;
    return static_cast<bool>(Core::Manager::MasterDBManager::Instance().Get<AmenityMstTable>().GetSingleData(
        [&productId](const AmenityMst& row) { return row.productId == productId; }));
}

void GoldLogic::LoadProductList() {
    productListSequence().GetProductList(ProductType());
}

// Serves both as the type asked for in LoadProductList and as the filter in populate, so the two
// cannot drift apart.
GameLibProductType GoldLogic::ProductType() const {
    return shopType == ShopType::JewelPass ? GameLibProductType::Ticket : GameLibProductType::General;
}

// Zero until the first list has arrived, which also makes GetProduct refuse every index until
// then.
int GoldLogic::ProductCount() const {
    return productList ? static_cast<int>(selectedProductList.size()) : 0;
}

// With three products the indices 0 to 2 are valid; 3 or -1 logs an error and yields a default
// Product, whose empty id stops BeginOrder.
Product GoldLogic::GetProduct(int index) const {
    if (index < 0 || index >= ProductCount()) {
        Debug::LogError("Product Index[ " + std::to_string(index) + " ] is invalid.");
        return Product();
    }
    return selectedProductList[static_cast<std::size_t>(index)];
}

std::optional<QuentaGameLib::Ticket> GoldLogic::GetTicketStatus(const std::string& amenityLabel) const {
    for (const QuentaGameLib::Ticket& ticket : ticketStatusList) {
        if (ticket.AmenityLabel == amenityLabel) {
            return ticket;
        }
    }
    return std::nullopt;
}

void GoldLogic::BeginOrder(int productIndex) {
    const Product product = GetProduct(productIndex);
    // The service is never asked about a product without an id: a row past the list orders nothing.
    if (product.getProductId().empty()) {
        return;
    }
    // Kept because OnOrderPurchaseSuccess is told nothing about what was bought.
    purchasedProduct = product;
    if (!IsCampaignPack(product.getProductId())) {
        orderSequence().OrderPropriety(product);
        return;
    }
    // A campaign pack needs the player's consent first. The callback has its own copy of the
    // product, as the local one is gone by the time the popup answers.
    UI::Shop::UIPopupCampaignJewlComfirmController::Create([weak = weak_from_this(), product] {
        if (std::shared_ptr<GoldLogic> self = weak.lock()) {
            self->orderSequence().OrderPropriety(product);
        }
    });
}

// Cuts the ties to the page. The order sequence is not reset here, only the product list's, which
// productListSequence makes anew if it is asked for again.
void GoldLogic::Drop() {
    onProductReceived = nullptr;
    onOrderFinished = nullptr;
    productListSequence_.reset();
}

void GoldLogic::OnProcessStart() {
    // The first load runs under the shop popup's own busy sign.
    if (productList) {
        UI::LoadingSign::SetEnable(true);
    }
}

void GoldLogic::OnProcessFinished(std::function<void()> action) {
    if (productList) {
        UI::LoadingSign::SetEnable(false);
    }
    // Runs whether or not the sign was touched, so the first load gets its follow-up too.
    ActionExtension::SafeCall(action);
}

void GoldLogic::OnProductsPopulated(const QuentaGameLib::ProductList& list,
                                    const std::vector<QuentaGameLib::Ticket>& tickets) {
    // Stored before populate, which calls onProductReceived: a listener that asks GetTicketStatus
    // from there reads the new tickets. The overload without tickets leaves the earlier ones in
    // place.
    ticketStatusList = tickets;
    populate(list);
}

void GoldLogic::OnProductsPopulated(const QuentaGameLib::ProductList& list) {
    populate(list);
}

void GoldLogic::populate(const QuentaGameLib::ProductList& list) {
    productList = list;
    // The list is loaded again after a purchase; without the clear the old rows would stay in
    // front of the new ones.
    selectedProductList.clear();
    const std::int32_t wanted = static_cast<std::int32_t>(ProductType());
    // Row numbers count the matching products alone, not positions in the full list. If the types
    // are General, Ticket, General, a General page has rows 0 and 1 for positions 0 and 2, and a
    // JewelPass page has row 0 for position 1.
    for (std::int32_t i = 0; i < list.getProductCount(); ++i) {
        if (list.getProduct(i).getProductType() == wanted) {
            selectedProductList.push_back(list.getProduct(i));
        }
    }
    ActionExtension::SafeCall(onProductReceived);
}

void GoldLogic::OnQueryProductListFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

void GoldLogic::OnQueryBalance(const QuentaGameLib::Balance&) {}

void GoldLogic::OnQueryBalanceFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

// The order arrives as a callback and moves on to the birth-date popup instead of running here, as
// the player has no age group yet.
void GoldLogic::OnOrderFailureByUnregisteredAge(std::function<void()> order) {
    AgeVerificationController::Open(std::move(order));
}

void GoldLogic::OnPurchaseAlertLimitation(const Order& order, const QuentaGameLib::PurchaseAlert&) {
    UI::Dialog::UIDialogPurchaseAlert* alert = UI::Dialog::UIDialogPurchaseAlert::Open();
    if (!alert) {
        return;
    }
    // Confirming submits the same order directly, without the order dialog. If the alert does not
    // open or is cancelled, nothing is submitted.
    alert->OnOk = [weak = weak_from_this(), order] {
        if (std::shared_ptr<GoldLogic> self = weak.lock()) {
            self->submit(order);
        }
    };
    alert->OnCancel = [] {};
}

// Ends the attempt: a notice is shown and no order is kept to resume.
void GoldLogic::OnPurchaseMinorChargeLimitation(const AgeVerification&) {
    UI::UIDialogOk::Open("", Localizer::LocalizeUtil::GetString(MinorLimitKey), nullptr, {});
}

void GoldLogic::OnOrderPurchase(const Order& order, const Product& product, const AgeVerification& ageVerification) {
    switch (ageVerification.getGroup()) {
        case AgeVerification::AGE_GROUP_ADULT:
            openOrderDialog(order, product);
            return;
        case AgeVerification::AGE_GROUP_MINOR_JUNIOR:
        case AgeVerification::AGE_GROUP_MINOR_SENIOR:
            // Both minor groups pass through the parental control first and reach the same order
            // dialog only from its first callback; the second does nothing, so the order lapses.
            UIPopupShopParentalControlController::Open(
                [weak = weak_from_this(), order, product] {
                    if (std::shared_ptr<GoldLogic> self = weak.lock()) {
                        self->openOrderDialog(order, product);
                    }
                },
                [] {});
            return;
        // An unsubmitted or unknown group is logged and gets no dialog, so nothing can be bought
        // without a known age group.
        default:
            Debug::LogError(InvalidAgeGroupLog);
            return;
    }
}

void GoldLogic::openOrderDialog(const Order& order, const Product& product) {
    UI::Dialog::UIDialogOrder* dialog = UI::Dialog::UIDialogOrder::Open(product);
    if (!dialog) {
        return;
    }
    // The order is captured by value, because the parameter is a reference that need not outlive
    // this call while the dialog waits for the player.
    dialog->OnBuy = [weak = weak_from_this(), order] {
        if (std::shared_ptr<GoldLogic> self = weak.lock()) {
            self->submit(order);
        }
    };
    dialog->OnCancel = [] {};
}

void GoldLogic::submit(const Order& order) {
    orderSequence().OrderSubmit(order);
}

void GoldLogic::OnOrderPurchaseSuccess() {
    Adjust::AdjustController::OnRevenue(purchasedProduct);
    auto& user = Core::Manager::DataManager::Instance().User();
    // Read before SyncJewel, since the synced user no longer has the old amounts. With 100 charged
    // jewels before and 600 after, the dialog gets 100 and 600.
    const std::uint64_t prevCharge = user.Jewel();
    const std::uint64_t prevFree = user.JewelFree();
    LoadProductList();
    ActionExtension::SafeCall(onOrderFinished);
    // The callback captures the two numbers and not this logic, so the result can still be shown
    // when the shop page has closed meanwhile.
    user.SyncJewel(
        [prevCharge, prevFree] {
            auto& synced = Core::Manager::DataManager::Instance().User();
            UI::Dialog::UIDialogPurchase::Open(prevCharge, synced.Jewel(), prevFree, synced.JewelFree(), false,
                                               [] {});
        },
        nullptr);
}

void GoldLogic::OnOrderProprietyFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

void GoldLogic::OnOrderPurchaseFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

void GoldLogic::showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) const {
    AgeVerificationLogic::ShowPaymentFailure(errorModel);
}

// Made on first use and not in a constructor, because shared_from_this throws until a shared_ptr
// owns the object. orderSequence follows the same rule.
Solvane::Purchase::PurchaseGameLibProductSequence& GoldLogic::productListSequence() {
    if (!productListSequence_) {
        productListSequence_ = std::make_unique<Solvane::Purchase::PurchaseGameLibProductSequence>(shared_from_this());
    }
    return *productListSequence_;
}

Solvane::Purchase::PurchaseGameLibOrderSequence& GoldLogic::orderSequence() {
    if (!orderSequence_) {
        orderSequence_ = std::make_unique<Solvane::Purchase::PurchaseGameLibOrderSequence>(shared_from_this());
    }
    return *orderSequence_;
}

}  // namespace Brevant::Scenes::Shop
