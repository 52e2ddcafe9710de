#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::HeartShop {

// The exchange of the confirmation's Yes. Touch stays off from the request until its outcome has been
// told, so a second Yes sends nothing; a refusal changes nothing and leaves the confirmation open.
class UIPopupHeartShopConfirmModel : public UI::UITouchCheck::Context,
                                     public std::enable_shared_from_this<UIPopupHeartShopConfirmModel> {
public:
    using Action = std::function<void()>;

    static constexpr const char* DoneKey = "Shop_0010";
    // What the player is told of an exchange the server answered as not made.
    static constexpr const char* RefusedKey = "HeartShop_0001";

    // On success the hearts are applied, the jewel balance is read again, and OnEnd runs from the OK of
    // "Shop_0010", which follows only a balance read that succeeded.
    void BeginExchange(std::int32_t itemTag, Action OnEnd);
    bool IsExchanging() const { return exchanging; }

private:
    void syncJewel(Action OnEnd);
    void refuse(const std::string& reason);
    void end();

    bool exchanging = false;
};

}  // namespace Brevant::Scenes::HeartShop
