/*
 * Lets the player pick a card slot inside a yes/no frame and reports the slot's number. Create
 * copies the template, opens the frame around it and then calls init, which turns the card list
 * into records for the view. Taps come back from the view through OnClick, which stores the slot
 * and unlocks Yes. Pressing Yes passes the stored slot to the caller's callback.
 */
#include "ui/dialogs/UIPopupCardLoveController.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/cards/OtherCard.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {
UIPopupCardLoveController* UIPopupCardLoveController::Create(
    const std::vector<FavoriteCardData>& favoriteCardDataList, std::function<void(int)> onYes) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* choice = copy->GetComponent<UIPopupCardLoveController>();
    // From here on the copy exists, so each failure hands it to refuse before returning null.
    if (!choice || !choice->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString("CardCollection_0001");
    data.objPopupContents = copy;
    // The frame keeps this action, so it holds a Ref and does nothing if the contents are gone
    // when Yes is pressed.
    data.actionYes = [self = Engine::Ref<UIPopupCardLoveController>(choice)] {
        if (self) {
            self->OnYes();
        }
    };
    data.strButtonYes = Localizer::LocalizeUtil::GetString("CardCollection_0002");
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    UIPopupFramePrefab* frame = UIPopupController::Instance()->OpenPopup(std::move(data));
    if (!frame) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    choice->init(favoriteCardDataList, std::move(onYes));
    // No slot is chosen yet and selectNo is still -1. Keeping Yes off until the first tap keeps
    // that -1 from reaching the callback.
    frame->SetActiveButtonYesInteractable(false);
    return choice;
}

void UIPopupCardLoveController::init(const std::vector<FavoriteCardData>& favoriteCardDataList,
                                     std::function<void(int)> yes) {
    if (!popup) {
        popup = GetSceneObject()->GetComponent<UIPopupInner>();
    }
    std::vector<std::optional<CardBasePrefab::ClassData>> records;
    for (const FavoriteCardData& entry : favoriteCardDataList) {
        // An id of 0 means an empty slot. It still takes a place in the list, so positions match
        // slots: ids 5, 0, 7 give a card, nothing, a card, and the last card stays in slot 2.
        if (entry.cardMstId == 0) {
            records.emplace_back(std::nullopt);
            continue;
        }
        records.emplace_back(CardBasePrefab::ClassData(App::ClientData::OtherCard(entry.cardMstId)));
    }
    // The view reports taps through this reference; without it a tap would move the mark but never
    // reach OnClick.
    view->controller = this;
    view->SetUI(records);
    onYes = std::move(yes);
}

void UIPopupCardLoveController::OnClick(int num) {
    // Only the first tap needs to enable Yes. Tapping slot 2 and then slot 0 enables it once, and
    // Yes then reports 0.
    if (selectNo == -1 && popup) {
        popup->SetActiveButtonYesInteractable(true);
    }
    selectNo = num;
}

void UIPopupCardLoveController::OnYes() {
    Extensions::ActionExtension::SafeCall(onYes, selectNo);
}

}  // namespace Brevant::UI
