/*
 * Keeps one shop state per session and shows the product page. The three openers go through
 * open(), which ignores the call while a shop is open and otherwise records the page and the
 * callback; only Products also builds a popup. The popup's close action reads the jewel total and
 * calls Close, which clears the state before it reports, so each accepted opening is reported at
 * most once.
 */
#include "scenes/shop/shared/ShopController.h"

#include <cstdint>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

namespace {
namespace ShopState {

struct Open {
    bool open = false;
    ShopController::Page page = ShopController::Page::Products;
    ShopController::DidClose didClose;
};

Open& open() {
    return Engine::Session::Current().Get<Open>();
}

}  // namespace ShopState
}  // namespace

void ShopController::OpenShop(DidClose didClose) {
    open(Page::Products, std::move(didClose));
}

void ShopController::OpenPassbookToGold(DidClose didClose) {
    open(Page::PurchaseHistory, std::move(didClose));
}

void ShopController::OpenJewelPass(DidClose didClose) {
    open(Page::JewelPass, std::move(didClose));
}

ShopController::Page ShopController::OpenPage() {
    return ShopState::open().page;
}

void ShopController::open(Page page, DidClose didClose) {
    ShopState::Open& state = ShopState::open();
    if (state.open) {
        return;
    }
    state.open = true;
    state.page = page;
    state.didClose = std::move(didClose);
    if (page == Page::Products) {
        showProductPage();
    }
}

void ShopController::showProductPage() {
    const auto page = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ProductPagePath);
    // Both are checked before Instantiate, so no contents are made without a popup layer to take
    // them.
    if (!page || !UIPopupController::Instance()) {
        return;
    }
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    Engine::SceneObject* contents = page->Instantiate();
    data.objPopupContents = contents;
    data.actionClose = [] {
        // The total as the int the shop reports it in, which its openers read back as the unsigned amount.
        const std::uint64_t total = Core::Manager::DataManager::Instance().User().JewelTotal();
        // Example: a total of 3,000,000,000 is passed as -1,294,967,296, and a cast back to a
        // 32-bit unsigned value gives 3,000,000,000 again.
        Close(static_cast<int>(static_cast<std::uint32_t>(total)));
    };
    // A frame that did not open has not taken the contents, so they are destroyed here.
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Engine::Destroy(contents);
    }
}

bool ShopController::IsOpen() {
    return ShopState::open().open;
}

void ShopController::Close(int jewelTotal) {
    ShopState::Open& state = ShopState::open();
    if (!state.open) {
        return;
    }
    // The callback is moved out and the state reset before it runs. It may therefore open a shop
    // again at once, and that new state is not wiped afterwards. The reset also brings the page
    // back to Products.
    ShopController::DidClose didClose = std::move(state.didClose);
    state = {};
    if (didClose) {
        didClose(jewelTotal);
    }
}

}  // namespace Brevant::UI
