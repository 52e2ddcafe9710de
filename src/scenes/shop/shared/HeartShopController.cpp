/*
 * Opens the heart shop popup and connects its rows to the exchange. Open copies the template,
 * registers the controller in the session and only then opens the frame; the model is filled and
 * the heart listener added once the frame has accepted the contents. The scroll list later asks
 * for its rows through OnInitializedScroll, and a row's button leads to onExchange. OnDestroy
 * undoes the registration and the listener, which lets the next Open through.
 */
#include "scenes/shop/shared/HeartShopController.h"

#include <cstdint>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "scenes/shop/heart/UIPopupHeartShopConfirmController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/list/CommonUIList.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

namespace {
namespace HeartShopState {

// Kept in the session rather than in a static, so the open popup belongs to the session it was
// opened in.
struct Shown {
    Engine::Ref<HeartShopController> instance;
};

Engine::Ref<HeartShopController>& instance() {
    return Engine::Session::Current().Get<Shown>().instance;
}

}  // namespace HeartShopState

using Scenes::HeartShop::ScrollListItemHeartShop;

App::ClientData::User& user() {
    return Core::Manager::DataManager::Instance().User();
}

}  // namespace

void HeartShopController::Open(const Items& getHeartShop, Action OnPurchased, Action OnClosed) {
    if (HeartShopState::instance()) {
        return;
    }
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return;
    }
    auto* controller = copy->GetComponent<HeartShopController>();
    if (!controller || !controller->view) {
        refuse(copy, PrefabPath);
        return;
    }
    // Registered before the frame opens, so a second Open made meanwhile is already ignored. A
    // refused frame takes the registration back below, or no heart shop could be opened again.
    HeartShopState::instance() = controller;
    UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::Normal;
    // OnClosed travels with the frame and does not need the controller to be alive when it runs,
    // unlike onPurchased, which the controller holds.
    data.actionClose = [OnClosed = std::move(OnClosed)] { Extensions::ActionExtension::SafeCall(OnClosed); };
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        HeartShopState::instance() = nullptr;
        refuse(copy, PrefabPath);
        return;
    }
    controller->initialize(getHeartShop);
    controller->onPurchased = std::move(OnPurchased);
}

HeartShopController* HeartShopController::Current() {
    return HeartShopState::instance().Get();
}

void HeartShopController::initialize(const Items& getHeartShop) {
    context().Initialize(getHeartShop);
    const auto& campaigns = context().heartShop.campaignList;
    // The view gets only the first campaign, or null when the list is empty. The pointer leads
    // into the context's list, not into the caller's argument.
    view->Initialize(campaigns.empty() ? nullptr : &campaigns.front());
    // Kept apart from view so that OnDestroy can remove exactly the pair added here. It stays null
    // when the frame was refused, and then there is nothing to remove.
    heartListener = view.Get();
    user().OnUpdateHeart().AddListener({heartListener, &Scenes::HeartShop::HeartShopView::UpdateButtonInteractable});
}

void HeartShopController::OnInitializedScroll(CommonUIList& scroll) {
    if (!view) {
        return;
    }
    // The callbacks check this reference before use, since the list may call them after the
    // controller has gone.
    const Engine::Ref<HeartShopController> self(this);
    view->InitializeScrollList(
        context().ItemCount(), scroll,
        [self](int number, ScrollListItemHeartShop& row) {
            if (self) {
                row.UpdateDisplay(self->context().GetItem(number), self->context().GetCampaign(number));
            }
        },
        [self](ScrollListItemHeartShop& row) {
            if (self) {
                self->onExchange(row);
            }
        });
}

void HeartShopController::onExchange(ScrollListItemHeartShop& row) {
    // Compared at the width the balance is kept in, so a balance past 32 bits is never read as short.
    const auto price = static_cast<std::uint64_t>(row.Price() < 0 ? 0 : row.Price());
    if (user().JewelTotal() < price) {
        UIDialogOk::Open(Localizer::LocalizeUtil::GetString(ShortOfJewelKey), nullptr);
        return;
    }
    const Engine::Ref<HeartShopController> self(this);
    Scenes::HeartShop::UIPopupHeartShopConfirmController::Open(row, [self] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->onPurchased);
        }
    });
}

void HeartShopController::OnDestroy() {
    if (heartListener) {
        user().OnUpdateHeart().RemoveListener(
            {heartListener, &Scenes::HeartShop::HeartShopView::UpdateButtonInteractable});
        heartListener = nullptr;
    }
    // Only the registered controller clears the entry; the end of another copy must not unregister
    // the open shop.
    if (HeartShopState::instance().Get() == this) {
        HeartShopState::instance() = nullptr;
    }
    onPurchased = nullptr;
}

}  // namespace Brevant::UI
