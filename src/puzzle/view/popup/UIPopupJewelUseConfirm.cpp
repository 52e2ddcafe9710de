/*
 * Opens the question that comes before jewels pay for an encore, and answers its two links. Create
 * takes the contents from a template, asks the account what the price would leave of each balance,
 * has the view show that, and only then hands the contents and the OK action to a popup frame. A
 * missing template, popup layer, component or frame ends it with none, so callers must test the
 * result.
 */
#include "puzzle/view/popup/UIPopupJewelUseConfirm.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/shop/ShopController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::Scenes::Puzzle {

using Localizer::LocalizeUtil;

UIPopupJewelUseConfirm* UIPopupJewelUseConfirm::Create(uint64_t needJewels, uint64_t /*hasFreeJewels*/,
                                                       uint64_t /*hasCompensationJewels*/, Action onYesAct) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    if (!content || !popups) {
        // When both are missing, the message names the template.
        Debug::LogError(std::string("UIPopupJewelUseConfirm: no ") + (content ? "popup layer" : TemplatePath));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupJewelUseConfirm>();
    if (!popup || !popup->popUpView) {
        Engine::Destroy(contents);
        return nullptr;
    }
    popup->init();
    const auto& user = Core::Manager::DataManager::Instance().User();
    // The account estimates in 32 bits; a larger price takes all it can.
    const auto price = static_cast<int32_t>(std::min<uint64_t>(needJewels, std::numeric_limits<int32_t>::max()));
    // The estimate fills the paid result first and the free one second, while the view takes free
    // before paid; both are uint64_t, so a swap would compile.
    uint64_t paidAfter = 0;
    uint64_t freeAfter = 0;
    user.EstimateJewelUsedValue(price, paidAfter, freeAfter);
    // The view gets the uncapped price: 3,000,000,000 is shown whole, though the estimate used
    // 2,147,483,647.
    popup->popUpView->Init(needJewels, user.JewelFree(), freeAfter, user.Jewel(), paidAfter);

    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Puzzle_0008");
    data.objPopupContents = contents;
    data.actionYes = std::move(onYesAct);
    data.strButtonYes = LocalizeUtil::GetString("OK");
    data.strButtonNo = LocalizeUtil::GetString("Common_Cancel");
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    popup->frame_ = popups->OpenPopup(std::move(data));
    return popup->frame_ ? popup : nullptr;
}

void UIPopupJewelUseConfirm::OnGoldHistoryButtonCliked() {
    UI::ShopController::OpenPassbookToGold(nullptr);
}

void UIPopupJewelUseConfirm::OnTransactionTermsButtonClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

}  // namespace Brevant::Scenes::Puzzle
