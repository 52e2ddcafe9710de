/*
 * Asks for the final yes to a card box expansion, sends the purchase and books the result on the
 * local player. Create builds the popup contents, fills them through init and opens them in a
 * yes/no frame. Yes leads to doConnection, and a successful answer to onConnectionSuccess. These
 * last two are static and work on copies of the data and the callback, so nothing after the
 * request touches the popup object.
 */
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationController.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterController.h"
#include "scenes/shop/ShopController.h"
#include "services/calls/card/CardLimitService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::Scenes::Cards {

using Localizer::LocalizeUtil;

UIPopupCardMaxLimitterConfirmationController* UIPopupCardMaxLimitterConfirmationController::Create(
    const ClassData& confirmData, OnFinish onFinish) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    // Both are checked before anything is instantiated, so this way out has nothing to clean up.
    // If both are missing, the warning names the template.
    if (!content || !popups) {
        Debug::LogWarning(std::string("UIPopupCardMaxLimitterConfirmationController: no ") +
                          (content ? "popup layer" : TemplatePath));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupCardMaxLimitterConfirmationController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupCardMaxLimitterConfirmationController: unusable ") + TemplatePath);
        // No frame has taken the contents over yet, so they have to be destroyed here.
        Engine::Destroy(contents);
        return nullptr;
    }
    // Runs before OpenPopup, so the view already shows its numbers when the frame opens. It relies
    // on the view check above, as init uses view directly.
    popup->init(confirmData, std::move(onFinish));
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(UIPopupCardMaxLimitterController::TitleKey);
    data.objPopupContents = contents;
    // Holds a Ref rather than the bare pointer, so a press after the contents are gone is ignored.
    data.actionYes = [self = Engine::Ref<UIPopupCardMaxLimitterConfirmationController>(popup)] {
        if (self) {
            self->OnClickYes();
        }
    };
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // A null result means that nothing was opened, and onFinish will not be called.
    return popups->OpenPopup(std::move(data)) ? popup : nullptr;
}

void UIPopupCardMaxLimitterConfirmationController::init(const ClassData& data, OnFinish finish) {
    confirmData = data;
    onFinish = std::move(finish);
    view->SetUI(confirmData);
}

void UIPopupCardMaxLimitterConfirmationController::OnClickYes() {
    Debug::Log("購入");
    doConnection(confirmData, onFinish);
}

void UIPopupCardMaxLimitterConfirmationController::OnGoldHistoryButtonCliked() {
    UI::ShopController::OpenPassbookToGold(nullptr);
}

void UIPopupCardMaxLimitterConfirmationController::OnTransactionTermsButtonClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

// The lambda captures by value, which copies the objects behind both reference parameters;
// capturing by reference would leave them dangling once the popup is destroyed. On an error the
// balances and the box stay as they were, and onFinish is not called.
void UIPopupCardMaxLimitterConfirmationController::doConnection(const ClassData& data, const OnFinish& onFinish) {
    Data::Service::CardLimit::CardLimitService::CardLimit(
        data.JewelNeed,
        [data, onFinish](const std::optional<CardLimitRes>& res) { onConnectionSuccess(data, onFinish, res); },
        [](const Solvane::Http::DorroResError& error, const std::optional<CardLimitRes>&) {
            Debug::LogWarning("UIPopupCardMaxLimitterConfirmationController: " + error.ToString());
        });
}

void UIPopupCardMaxLimitterConfirmationController::onConnectionSuccess(const ClassData& data,
                                                                       const OnFinish& onFinish,
                                                                       const std::optional<CardLimitRes>& res) {
    // A success without a body ends here: no balance changes, no dialog opens and onFinish is not
    // called.
    if (!res) {
        return;
    }
    auto& user = Core::Manager::DataManager::Instance().User();
    std::uint64_t paidAfter = 0;
    std::uint64_t freeAfter = 0;
    // Both results are worked out before either balance is written, so the estimate starts from
    // untouched balances.
    user.EstimateJewelUsedValue(data.JewelNeed, paidAfter, freeAfter);
    user.SetJewelFree(freeAfter);
    user.SetJewel(paidAfter);
    // Assigned rather than added, so the local count cannot drift from the server's.
    // CardLimitSteps::Current adds it to the configured base the next time it runs.
    user.CardRefill = res->refill.refillNum;
    UI::UIDialogOk::Open(LocalizeUtil::GetString(DoneKey), nullptr);
    // Last, so that the callback already sees the new balances and slot count. It does not wait
    // for the dialog to be closed.
    Extensions::ActionExtension::SafeCall(onFinish);
}

}  // namespace Brevant::Scenes::Cards
