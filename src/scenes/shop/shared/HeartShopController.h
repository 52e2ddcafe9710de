#pragma once

#include <functional>
#include <optional>

#include "services/heartshop/HeartShopMessages.h"

namespace Brevant::UI {

// The heart shop popup, one at a time. Its screens are still to come: until then it holds what it was
// opened with until Close.
class HeartShopController {
public:
    using Action = std::function<void()>;
    using Items = Data::TypeMap::HeartShop::GetHeartShop;

    struct Opened {
        Items items;
        Action OnPurchased;
        Action OnClosed;
    };

    static void Open(const Items& getHeartShop, Action OnPurchased, Action OnClosed);
    // What the open shop was given; none while it is closed.
    static const std::optional<Opened>& Current();
    static void Close();
};

}  // namespace Brevant::UI
