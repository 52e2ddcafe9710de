#pragma once

#include <functional>

namespace Brevant::UI {

// The shop popup on its jewel product page. The shop's screens are still to come: until then an opening
// is held open until Close reports the jewel total the shop last heard of.
class ShopController {
public:
    using DidClose = std::function<void(int)>;

    // Ignored while a shop is open.
    static void OpenShop(DidClose didClose);
    static bool IsOpen();
    static void Close(int jewelTotal);
};

}  // namespace Brevant::UI
