/*
 * Runs the popup in which the player picks how far to expand the card box. Create loads and checks
 * the contents, opens them in a Yes/No frame and only then calls init. Each click on plus or minus
 * goes through addJewelCount, which moves the chosen steps and redraws the need, the size after
 * and the buttons from them. OnYes passes the chosen numbers and the finish callback to the
 * confirmation.
 */
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {
namespace {

using Localizer::LocalizeUtil;

std::uint64_t heldJewels() {
    return Core::Manager::DataManager::Instance().User().JewelTotal();
}

}  // namespace

UIPopupCardMaxLimitterController* UIPopupCardMaxLimitterController::Create(OnFinish onFinish) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    const auto steps = CardLimitSteps::Current();
    // Nothing is instantiated before all three are known to be there, so this return has nothing
    // to destroy.
    if (!content || !popups || !steps) {
        Debug::LogWarning(std::string("UIPopupCardMaxLimitterController: no ") +
                          (!content ? TemplatePath : !popups ? "popup layer" : "box configuration"));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupCardMaxLimitterController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupCardMaxLimitterController: unusable ") + TemplatePath);
        // No frame has taken the contents yet, so they have to be destroyed here or they would
        // stay in the scene.
        Engine::Destroy(contents);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = contents;
    // The frame keeps this handler, so the Ref is tested at the press and not only when the popup
    // opens.
    data.actionYes = [self = Engine::Ref<UIPopupCardMaxLimitterController>(popup)] {
        if (self) {
            self->OnYes();
        }
    };
    data.strButtonYes = LocalizeUtil::GetString(YesKey);
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    UI::UIPopupFramePrefab* frame = popups->OpenPopup(std::move(data));
    if (!frame) {
        return nullptr;
    }
    // The Yes button belongs to the frame and can be had only after OpenPopup. It is set before
    // init, because init already switches it through addJewelCount.
    popup->extendButton = &frame->ButtonYes();
    popup->init(*steps, std::move(onFinish));
    return popup;
}

void UIPopupCardMaxLimitterController::init(const CardLimitSteps& current, OnFinish finish) {
    steps = current;
    view->SetUIComment(steps.perUseJewel, steps.perAddCardLimit);
    view->SetUICardMaxBefore(steps.beforeCardLimit);
    view->SetUICardMaxAfter(steps.afterCardLimit, steps.cardLimitMax);
    view->SetUIHaveJewel(heldJewels());
    view->SetUINeedJewel(steps.jewel);
    // A direction of 0 gives the buttons their first state by the same path as a click.
    addJewelCount(0);
    onFinish = std::move(finish);
}

void UIPopupCardMaxLimitterController::addJewelCount(std::int32_t direction) {
    // Read again at each click, so that the steps are measured against the balance of the moment.
    const std::uint64_t held = heldJewels();
    // The step comes first: the texts and button states below are read from what it leaves in
    // steps.
    steps.Step(direction, held);
    view->SetUINeedJewel(steps.jewel);
    view->SetMinusButtonEnabled(steps.CanRemove());
    view->SetUICardMaxAfter(steps.afterCardLimit, steps.cardLimitMax);
    view->SetPlusButtonEnabled(steps.CanAdd(held));
    if (extendButton) {
        extendButton->SetInteractable(steps.CanBuy());
    }
}

void UIPopupCardMaxLimitterController::OnYes() {
    UIPopupCardMaxLimitterConfirmationView::ClassData confirm;
    confirm.JewelNeed = steps.jewel;
    confirm.CardBefore = steps.beforeCardLimit;
    confirm.CardAfter = steps.afterCardLimit;
    UIPopupCardMaxLimitterConfirmationController::Create(confirm, onFinish);
}

}  // namespace Brevant::Scenes::Cards
