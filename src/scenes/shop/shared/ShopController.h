#pragma once

#include <functional>

namespace Brevant::UI {

// The shop popup on its jewel product page, its purchase history or the subscription pass. The history and the pass are
// still to come: until then such an opening is held open until Close reports the jewel total the shop last heard of.
// Where the shop's assets hold the product page and a popup layer is up, the product page opens in a close-only frame
// (its age-check button over the jewel packs on sale, which start their own list), whose close closes the shop with the
// player's jewel total.
class ShopController {
public:
    static constexpr const char* ProductPagePath = "Shop/PopUpShopTop";
    static constexpr const char* TitleKey = "PrefabShop_0001";

    using DidClose = std::function<void(int)>;
    enum class Page : int { Products = 0, PurchaseHistory = 1, JewelPass = 2 };
    // The page a product list serves: the jewel packs of the product page or of the history's way to it,
    // or the passes.
    enum class ShopType : int { Gold = 0, PassbookToGold = 1, PassbookToJewelPass = 2, JewelPass = 3 };

    // Ignored while a shop is open.
    static void OpenShop(DidClose didClose);
    // On the purchase history page; ignored while a shop is open.
    static void OpenPassbookToGold(DidClose didClose);
    // On the subscription pass; ignored while a shop is open.
    static void OpenJewelPass(DidClose didClose);
    // The page of the shop open now; the product page while none is.
    static Page OpenPage();
    static bool IsOpen();
    static void Close(int jewelTotal);

private:
    static void open(Page page, DidClose didClose);
    static void showProductPage();
};

}  // namespace Brevant::UI
