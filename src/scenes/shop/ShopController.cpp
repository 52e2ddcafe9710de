/*
 * Keeps at most one shop popup open per session and drives its three pages from start-up to close.
 * `open` frames the template, records the popup and calls `initialize`, which listens for jewel
 * updates and leaves the order restore and balance sync to the logic. Success leads to
 * `startPages`, which starts the pages the opening type needs, and a routine then waits for the
 * history before showing the first one. Later page switches go through `setControllerActivation`.
 * Callbacks from those steps into the popup check a `Ref` first, because they can arrive after it
 * has gone.
 */
#include "scenes/shop/ShopController.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/passbook/PassbookController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {
namespace {
namespace ShopState {

// Session-wide record of the open popup. It can still point at a popup whose destruction has been
// requested, so readers go through `Instance`.
struct Open {
    Engine::Ref<ShopController> instance;
};

Open& open() {
    return Engine::Session::Current().Get<Open>();
}

}  // namespace ShopState

App::ClientData::User& user() {
    return Core::Manager::DataManager::Instance().User();
}

}  // namespace

using Define::GameDefine;
using Localizer::LocalizeUtil;

ShopController* ShopController::OpenShop(DidClose didClose) {
    return open(ShopType::Gold, std::move(didClose));
}

ShopController* ShopController::OpenPassbookToGold(DidClose didClose) {
    return open(ShopType::PassbookToGold, std::move(didClose));
}

ShopController* ShopController::OpenJewelPass(DidClose didClose) {
    return open(ShopType::JewelPass, std::move(didClose));
}

ShopController* ShopController::Instance() {
    ShopController* shown = ShopState::open().instance.Get();
    // A popup already marked for destruction counts as closed, so a new one can be opened before
    // the old object has gone.
    return shown && !shown->GetSceneObject()->IsDestroyRequested() ? shown : nullptr;
}

ShopController::ShopType ShopController::OpenPage() {
    const ShopController* shown = Instance();
    return shown ? shown->type : ShopType::Gold;
}

std::string ShopController::TitleOf(ShopType type) {
    switch (type) {
        case ShopType::Gold:
            return LocalizeUtil::GetString(GoldTitleKey);
        case ShopType::PassbookToGold:
        case ShopType::PassbookToJewelPass:
            return LocalizeUtil::GetString(PassbookTitleKey);
        case ShopType::JewelPass:
            return LocalizeUtil::GetString(JewelPassTitleKey);
    }
    return "";
}

ShopController* ShopController::open(ShopType type, DidClose didClose) {
    if (ShopController* shown = Instance()) {
        return shown;
    }
    const auto found = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PopupPath);
    Engine::SceneObject* contents = found ? found->Instantiate() : nullptr;
    ShopController* shop = contents ? contents->GetComponent<ShopController>() : nullptr;
    // All three failures end here: no template, no controller on it, or no popup layer. Contents
    // already instantiated have no frame to own them yet and are destroyed.
    if (!shop || !UIPopupController::Instance()) {
        if (contents) {
            Engine::Destroy(contents);
        }
        Debug::LogWarning(std::string("[ShopController] ") + PopupPath + " を開けませんでした");
        return nullptr;
    }
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::BottomHide;
    data.strTitle = TitleOf(type);
    data.objPopupContents = contents;
    const Engine::Ref<ShopController> self(shop);
    data.actionClose = [self] {
        if (self) {
            self->OnCloseButtonClicked();
        }
    };
    // A refused frame leaves the contents with this method, which destroys them. The session
    // record is still untouched at this point.
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Engine::Destroy(contents);
        return nullptr;
    }
    ShopState::open().instance = self;
    LoadingSign::SetEnable(true);
    shop->initialize(type);
    // Set after `initialize` returns, so nothing that runs inside that call can reach the opener.
    shop->OnClosed = std::move(didClose);
    return nullptr;
}

void ShopController::initialize(ShopType opened) {
    type = opened;
    Engine::SceneObject* contents = GetSceneObject();
    // Each page on an object of its own under the contents, so that each list tells only its page.
    goldController = contents->GetComponentInChildren<Scenes::Shop::GoldController>();
    passbookController = contents->GetComponentInChildren<Scenes::Shop::PassbookController>();
    jewelPassController = contents->GetComponentInChildren<Scenes::Shop::JewelPassController>();
    // Attached before the start-up begins, so that no jewel update during it is missed.
    // `listening` tells `OnDestroy` that there is a listener to remove.
    user().OnUpdateJewel().AddListener({this, &ShopController::onChangedJuwelValue});
    listening = true;
    const Engine::Ref<ShopController> self(this);
    // On success the pages are started; on failure only the busy sign goes down, and the popup
    // stays open without a page until the player closes it.
    context().Initialize(
        [self] {
            if (self) {
                self->startPages();
            }
        },
        [] { LoadingSign::SetEnable(false); });
}

// Starts only the page the opening type leads to: `PassbookToJewelPass` starts the pass page,
// `PassbookToGold` the product page. The history is started for every type, because
// `activateWhenListed` waits for it even when another page is shown first.
void ShopController::startPages() {
    LoadingSign::SetEnable(true);
    pagesStarted = true;
    if (type == ShopType::PassbookToJewelPass || type == ShopType::JewelPass) {
        initJewelPass();
    } else {
        initGold(type);
    }
    const Engine::Ref<ShopController> self(this);
    if (passbookController) {
        passbookController->Init();
    }
    Core::Manager::CoroutineManager::Coroutine(activateWhenListed(self));
}

Engine::Routine ShopController::activateWhenListed(Engine::Ref<ShopController> self) {
    // The popup may be destroyed between two resumes, so `self` is tested again on each turn.
    // Without a history page there is nothing to wait for and the loop ends at once.
    while (self && self->passbookController && !self->passbookController->isInitialized) {
        co_yield nullptr;
    }
    if (!self) {
        co_return;
    }
    self->setControllerActivation(self->type);
    LoadingSign::SetEnable(false);
}

// Given to the product and pass pages, so that an order finished on either one reloads the history
// from its first page.
std::function<void()> ShopController::orderFinished() {
    return [self = Engine::Ref<ShopController>(this)] {
        if (self) {
            self->onOrderFinished();
        }
    };
}

void ShopController::initGold(ShopType pageType) {
    if (goldController) {
        goldController->Init(pageType, orderFinished());
    }
}

void ShopController::initJewelPass() {
    if (jewelPassController) {
        jewelPassController->Init(ShopType::JewelPass, orderFinished());
    }
}

void ShopController::onOrderFinished() {
    if (passbookController) {
        passbookController->LoadFirstPage();
    }
}

// Hides all three pages, starts the wanted one if needed, then shows it. Example: the popup opened
// on `Gold` and the player goes to `JewelPass`; that page has not been started, so `initJewelPass`
// runs before `SetActive(true)`. Before `pagesStarted` is set, no page is started from here.
void ShopController::setControllerActivation(ShopType activeType) {
    if (goldController) {
        goldController->SetActive(false);
    }
    if (passbookController) {
        // The two flags select the history variant: the first leads back to the products, the
        // second to the pass. Both false hides the page.
        passbookController->SetActive(false, false);
    }
    if (jewelPassController) {
        jewelPassController->SetActive(false);
    }
    // A page the opening did not start starts on its first showing, not as its template leaves it.
    if (pagesStarted && activeType == ShopType::Gold && goldController && !goldController->IsStarted()) {
        initGold(ShopType::Gold);
    }
    if (pagesStarted && activeType == ShopType::JewelPass && jewelPassController && !jewelPassController->IsStarted()) {
        initJewelPass();
    }
    switch (activeType) {
        case ShopType::Gold:
            if (goldController) {
                goldController->SetActive(true);
            }
            break;
        case ShopType::JewelPass:
            if (jewelPassController) {
                jewelPassController->SetActive(true);
            }
            break;
        case ShopType::PassbookToGold:
            if (passbookController) {
                passbookController->SetActive(true, false);
            }
            break;
        case ShopType::PassbookToJewelPass:
            if (passbookController) {
                passbookController->SetActive(false, true);
            }
            break;
    }
    shownType = activeType;
    if (auto* inner = GetSceneObject()->GetComponent<UIPopupInner>()) {
        inner->SetUITitle(TitleOf(activeType));
    }
}

void ShopController::OnChangeShopTypeToGold() {
    setControllerActivation(ShopType::Gold);
}

void ShopController::OnChangeShopTypeToPassbookGold() {
    setControllerActivation(ShopType::PassbookToGold);
}

void ShopController::OnChangeShopTypeToPassbookJewel() {
    setControllerActivation(ShopType::PassbookToJewelPass);
}

void ShopController::OnChangeShopTypeToJewelPass() {
    setControllerActivation(ShopType::JewelPass);
}

void ShopController::OnJewelTermsButtonCliked() {
    UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TermsOfJuwel);
}

void ShopController::OnTransactionTermsButtonClicked() {
    UIPopupWebviewController::OpenLegal(GameDefine::LegalType::TransactionTerms);
}

void ShopController::onChangedJuwelValue(std::uint64_t total) {
    currentGold = total;
    if (view) {
        // `total` is one sum and cannot be split, so the paid and free counts are read from the
        // player's data instead.
        view->SetGoldCount(user().Jewel(), user().JewelFree());
    }
}

void ShopController::OnCloseButtonClicked() {
    context().SetTouchEnable(false);
    // The callback is taken out of the member before it runs, so a second close cannot report to
    // the opener again. Without any jewel update since opening, the total passed is 0.
    Extensions::ActionExtension::SafeCall(std::exchange(OnClosed, nullptr), currentGold);
    if (ShopState::open().instance.Get() == this) {
        ShopState::open().instance = {};
    }
}

// Also covers a popup destroyed without its close: the opener is then not called, and `Drop`
// clears the start-up callbacks so that a late answer cannot start pages.
void ShopController::OnDestroy() {
    OnClosed = nullptr;
    context().Drop();
    if (listening) {
        user().OnUpdateJewel().RemoveListener({this, &ShopController::onChangedJuwelValue});
        listening = false;
    }
    // Compared with `this` so that the record of a newer popup is left alone.
    if (ShopState::open().instance.Get() == this) {
        ShopState::open().instance = {};
    }
}

}  // namespace Brevant::UI
