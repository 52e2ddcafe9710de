/*
 * Fetches the product list and hands it to the handler, together with the ticket states when the
 * type is not General. In that case the two queries run one after the other under a single start,
 * and a failure of either ends the flow through the same handler method, so the handler gets both
 * results or neither.
 */
#include "scenes/shop/purchase/PurchaseGameLibProductSequence.h"

#include <vector>

#include "scenes/shop/purchase/PurchaseGameLibProductManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::ProductList;
using QuentaGameLib::Ticket;

void PurchaseGameLibProductSequence::GetProductList(GameLibProductType productType) {
    start();
    if (productType == GameLibProductType::General) {
        PurchaseGameLibProductManager::GetProductList(
            WhileAlive([this](const ProductList& productList) {
                finish([productList](Handler& handler) { handler.OnProductsPopulated(productList); });
            }),
            failWith(&Handler::OnQueryProductListFailure));
        return;
    }
    PurchaseGameLibProductManager::GetTicketStatusList(
        WhileAlive([this](const std::vector<Ticket>& tickets) {
            // Nested so that it is sent only once the tickets are known. They are copied into the
            // inner callback because the reference may not outlast this one.
            PurchaseGameLibProductManager::GetProductList(
                WhileAlive([this, tickets](const ProductList& productList) {
                    finish([productList, tickets](Handler& handler) {
                        handler.OnProductsPopulated(productList, tickets);
                    });
                }),
                failWith(&Handler::OnQueryProductListFailure));
        }),
        failWith(&Handler::OnQueryProductListFailure));
}

void PurchaseGameLibProductSequence::GetBalance() {
    queryFreshBalance();
}

}  // namespace Solvane::Purchase
