#pragma once

#include <functional>

#include "network/account/GameLibErrorModel.h"
#include "player/JewelCache.h"
#include "scenes/shop/purchase/PurchaseGameLibSequence.h"

namespace Brevant::Core::Payment {

// The premium-currency balance queries of the payment service, with the busy sign up while one runs.
class JewelRequest : public Solvane::Purchase::PurchaseGameLibSequence {
public:
    using JewelCache = App::ClientData::JewelCache;

    // OnSuccess gets the free and paid balance, always the service's: the kept balance is forgotten
    // first. A failure goes to the payment error handling, which may query again on the player's retry;
    // onCancel gets the error once the player has given up.
    static void GetBalance(std::function<void(const JewelCache&)> OnSuccess,
                           std::function<void(const Solvane::GameLib::GameLibErrorModel&)> onCancel);
};

}  // namespace Brevant::Core::Payment
