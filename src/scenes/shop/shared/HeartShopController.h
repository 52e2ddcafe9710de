#pragma once

#include <functional>

#include "scenes/shop/heart/HeartShopModel.h"
#include "scenes/shop/heart/HeartShopView.h"
#include "services/heartshop/HeartShopMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::HeartShop {
class ScrollListItemHeartShop;
}

namespace Brevant::UI {

// The heart shop popup, one at a time: the offers it was opened with, each exchanged for jewels through
// its confirmation. The exchange buttons follow the player's hearts for as long as it is open.
class HeartShopController
    : public UIController<Scenes::HeartShop::HeartShopModel, Scenes::HeartShop::HeartShopView>,
      public IScrollInitializedListener {
public:
    using Action = std::function<void()>;
    using Items = Data::TypeMap::HeartShop::GetHeartShop;

    static constexpr const char* PrefabPath = "Common/UIPopUpHeartShop";
    static constexpr const char* TitleKey = "Shop_0009";
    static constexpr const char* ShortOfJewelKey = "AppClose_0001";

    // Ignored, its callbacks dropped, while a heart shop is open. OnPurchased runs after each completed
    // exchange, OnClosed when the popup has closed; either may be none.
    static void Open(const Items& getHeartShop, Action OnPurchased, Action OnClosed);
    // The open heart shop; none while it is closed.
    static HeartShopController* Current();

    void OnInitializedScroll(CommonUIList& scroll) override;

    Action onPurchased;

protected:
    void OnDestroy() override;

private:
    void initialize(const Items& getHeartShop);
    void onExchange(Scenes::HeartShop::ScrollListItemHeartShop& row);

    Scenes::HeartShop::HeartShopView* heartListener = nullptr;
};

}  // namespace Brevant::UI
