#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "scenes/shop/ShopLogic.h"
#include "scenes/shop/ShopView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Shop {
class GoldController;
class JewelPassController;
class PassbookController;
}  // namespace Brevant::Scenes::Shop

namespace Brevant::UI {

// The one shop popup: its jewel product page, its jewel history (in the variant that leads back to the
// products or the one that leads back to the pass) and its jewel pass page, page controllers on its
// contents. It opens once the unfinished orders are completed and the balance synchronised, on the page
// it was opened with as soon as the first history page is there; its paid and free counts follow the
// player's jewel updates, and its close tells the opener the last total heard.
// Other screens reach it through its static openers alone, which is why this header sits among the
// screens' shared parts while its pages stay with the shop.
class ShopController : public UIController<ShopLogic, ShopView> {
public:
    static constexpr const char* PopupPath = "Common/PopUpShopBuy";
    static constexpr const char* GoldTitleKey = "Shop_0005";
    static constexpr const char* PassbookTitleKey = "Shop_0004";
    static constexpr const char* JewelPassTitleKey = "Shop_0020";

    // The jewel total the popup last heard of when it closes.
    using DidClose = std::function<void(std::uint64_t)>;
    enum class ShopType : std::int32_t { Gold = 0, PassbookToGold = 1, PassbookToJewelPass = 2, JewelPass = 3 };

    // Each answers the popup already open, which keeps its opener and drops this `didClose`; none
    // once a new popup has opened (or could not be, for want of its template or a popup layer).
    static ShopController* OpenShop(DidClose didClose);
    static ShopController* OpenPassbookToGold(DidClose didClose);
    static ShopController* OpenJewelPass(DidClose didClose);
    static ShopController* Instance();
    static bool IsOpen() { return Instance() != nullptr; }
    // The type the open popup was opened with; Gold while none is open.
    static ShopType OpenPage();
    // The frame's title of a page: empty for a type outside the four.
    static std::string TitleOf(ShopType type);

    void OnChangeShopTypeToGold();
    void OnChangeShopTypeToPassbookGold();
    void OnChangeShopTypeToPassbookJewel();
    void OnChangeShopTypeToJewelPass();
    void OnJewelTermsButtonCliked();
    void OnTransactionTermsButtonClicked();
    // The frame's close, after its exit and before it destroys the popup.
    void OnCloseButtonClicked();

    std::uint64_t CurrentGold() const { return currentGold; }
    ShopType Type() const { return type; }
    // The page shown; none before the start-up has shown the first.
    std::optional<ShopType> ShownType() const { return shownType; }

protected:
    void OnDestroy() override;

private:
    static ShopController* open(ShopType type, DidClose didClose);
    void initialize(ShopType opened);
    void startPages();
    static Engine::Routine activateWhenListed(Engine::Ref<ShopController> self);
    void setControllerActivation(ShopType activeType);
    void onChangedJuwelValue(std::uint64_t total);
    std::function<void()> orderFinished();
    void initGold(ShopType pageType);
    void initJewelPass();
    void onOrderFinished();

    DidClose OnClosed;
    std::uint64_t currentGold = 0;
    ShopType type = ShopType::Gold;
    std::optional<ShopType> shownType;
    Engine::Ref<Scenes::Shop::GoldController> goldController;
    Engine::Ref<Scenes::Shop::PassbookController> passbookController;
    Engine::Ref<Scenes::Shop::JewelPassController> jewelPassController;
    bool listening = false;
    // The start-up has succeeded and the page of the opening has been started.
    bool pagesStarted = false;
};

}  // namespace Brevant::UI
