#pragma once

#include <functional>
#include <string>

#include "scenes/shop/gold/GoldLogic.h"
#include "scenes/shop/jewelpass/JewelPassView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Shop {

// The jewel pass page of the shop popup: it loads the passes on sale with the player's tickets and shows
// the pass's banner with the days left on a running pass; its order goes through the product page's logic.
class JewelPassController : public UI::UIController<GoldLogic, JewelPassView> {
public:
    using ShopType = GoldLogic::ShopType;
    static constexpr const char* AmenityLabel = "JEWEL_PASSPORT_01_30X100";
    static constexpr const char* BannerId = "06000003";
    static constexpr const char* UnavailableKey = "Shop_0018";

    void Init(ShopType type, std::function<void()> onOrderFinished);
    void SetActive(bool isActive);
    // The notice first; its Yes orders the first pass on sale.
    void OnClickBuy();
    void TundrelPassportIsUnavailable();

    // The days left on the running pass, or none when no pass runs: no ticket, one that ended before
    // today's start (server date) or an end that does not read.
    static std::optional<int> DaysLeft(const std::optional<QuentaGameLib::Ticket>& ticket);

    bool IsStarted() const { return started; }
    bool isInitialized = false;

protected:
    void OnDestroy() override;

private:
    void fill();

    bool started = false;
};

}  // namespace Brevant::Scenes::Shop
