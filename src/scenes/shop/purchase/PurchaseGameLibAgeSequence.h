#pragma once

#include <memory>
#include <string>

#include "scenes/shop/purchase/IPurchaseGameLibAgeEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibHandlerSequence.h"

namespace Solvane::Purchase {

// Age verification's flow: registering the player's age group, and asking it.
class PurchaseGameLibAgeSequence : public PurchaseGameLibHandlerSequence<IPurchaseGameLibAgeEventHandler> {
public:
    explicit PurchaseGameLibAgeSequence(const std::shared_ptr<IPurchaseGameLibAgeEventHandler>& handler)
        : PurchaseGameLibHandlerSequence(handler) {}

    // birthday: "yyyy-MM-dd" (GameLibDateTimeConverter::ConvertDateTimeYmd).
    void RegisterAge(bool isMinor, const std::string& birthday);
    void VerifyAge();
};

}  // namespace Solvane::Purchase
