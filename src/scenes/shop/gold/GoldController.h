#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "scenes/shop/gold/GoldLogic.h"
#include "scenes/shop/gold/GoldView.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Shop {

// The jewel product page of the shop popup: it loads the products of its page and sets up their list
// once both the list and the first product list are there; a selected row starts an order.
class GoldController : public UI::UIController<GoldLogic, GoldView>, public UI::IScrollInitializedListener {
public:
    using ShopType = GoldLogic::ShopType;

    void Init(ShopType type, std::function<void()> OnOrderFinished);
    // Waits on the global task host for the first product list; the wait ends with the page.
    void OnInitializedScroll(UI::CommonUIList& scroll) override;
    void SetActive(bool isActive);

    bool IsInitialized() const { return isInitialized; }
    // Init has been called: the page has asked for its products.
    bool IsStarted() const { return started; }

protected:
    void OnDestroy() override;

private:
    static Engine::Routine setUpWhenLoaded(Engine::Ref<GoldController> self, Engine::Ref<UI::CommonUIList> scroll);
    void setUpList(UI::CommonUIList& scroll);
    void showCount();

    bool isInitialized = false;
    bool started = false;
};

}  // namespace Brevant::Scenes::Shop
