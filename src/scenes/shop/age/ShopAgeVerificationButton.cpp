/*
 * Turns a click into an age query and the answer into a popup. The click calls the sequence's
 * VerifyAge; the sequence reports to Handler, which opens the birth-date popup or the group
 * display and drives the busy sign.
 */
#include "scenes/shop/age/ShopAgeVerificationButton.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/UIDialogVerifyAge.h"
#include "scenes/shop/purchase/IPurchaseGameLibAgeEventHandler.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {

class ShopAgeVerificationButton::Handler : public Solvane::Purchase::IPurchaseGameLibAgeEventHandler {
public:
    // The button asks only; a registration from the popup it opens is that popup's to hear.
    void OnRegisterAgeFinished() override {}
    void OnRegisterAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override {
        AgeVerificationLogic::ShowPaymentFailure(errorModel);
    }
    void OnVerifyAgeFinished(const QuentaGameLib::AgeVerification& response) override {
        if (response.getGroup() == QuentaGameLib::AgeVerification::AGE_GROUP_UNSUBMITTED) {
            // No order waits on this check, so there is nothing to pass on; GoldLogic hands its
            // pending order to the same Open.
            AgeVerificationController::Open(nullptr);
            return;
        }
        if (UI::Dialog::UIDialogVerifyAge* display = UI::Dialog::UIDialogVerifyAge::Open(response)) {
            display->OnOk = nullptr;
        }
    }
    void OnVerifyAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override {
        AgeVerificationLogic::ShowPaymentFailure(errorModel);
    }
    void OnProcessStart() override { UI::LoadingSign::SetEnable(true); }
    void OnProcessFinished(std::function<void()> action) override {
        // The sign goes off first, so that whatever the action opens or starts comes after it.
        UI::LoadingSign::SetEnable(false);
        Extensions::ActionExtension::SafeCall(action);
    }
};

void ShopAgeVerificationButton::OnCreate() {
    handler = std::make_shared<Handler>();
    // The member is what keeps the handler alive: a local one would die at the end of this call,
    // and no answer would be heard.
    sequence = std::make_unique<Solvane::Purchase::PurchaseGameLibAgeSequence>(handler);
    if (auto* button = GetSceneObject()->GetComponent<UI::UIButton>()) {
        button->Clicked.Connect([self = Engine::Ref<ShopAgeVerificationButton>(this)] {
            if (self) {
                self->sequence->VerifyAge();
            }
        });
    }
}

}  // namespace Brevant::Scenes::Shop
