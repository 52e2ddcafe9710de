/*
 * Lets the player pick a sort type and an order in a popup. Open copies the given sort into the
 * popup's own model and sets the toggles to match; taps change only that model. Closing hands the
 * result to OnQuit, and storing and applying it is left to the opener, who has to set OnQuit after
 * Open returns.
 */
#include "scenes/friends/search/FriendTwitterSortController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/shared/FriendListOrder.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

using Localizer::LocalizeUtil;
using SortChoiceType = App::ClientData::Prefs::FriendSortBase::SortType;
using SortChoiceOrder = App::ClientData::Prefs::FriendSortBase::SortOrder;

// The toggle of the index switched on without telling its handler, the others off.
void switchOnly(const std::vector<Engine::Ref<Engine::ToggleWidget>>& toggles, std::size_t index) {
    for (std::size_t at = 0; at < toggles.size(); ++at) {
        if (toggles[at]) {
            // With index 1 of two toggles, the first gets false and the second true. A missing
            // toggle still counts as a place, so the others keep their index.
            toggles[at]->SetIsOnWithoutNotify(at == index);
        }
    }
}

}  // namespace

FriendTwitterSortController* FriendTwitterSortController::Open(const App::ClientData::Prefs::FriendSortBase& sort) {
    Engine::SceneObject* copy = copyTemplate(ContentPath);
    auto* controller = copy ? copy->GetComponent<FriendTwitterSortController>() : nullptr;
    // Checked before the model is filled, because the code below and labelOrders use the view
    // without testing it. A copy that cannot be used is refused, and the caller gets null.
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, ContentPath);
        }
        return nullptr;
    }
    auto& model = controller->model;
    model.SortData.Type = sort.Type;
    model.SortData.Order = sort.Order;
    // Must come before the toggles are set, since type and order serve as their indexes.
    model.SortData = FriendListOrder::Valid(model.SortData);
    model.TypeToggleList = controller->view->typeToggles;
    model.OrderToggleList = controller->view->orderToggles;
    switchOnly(model.TypeToggleList, static_cast<std::size_t>(model.SortData.Type));
    switchOnly(model.OrderToggleList, static_cast<std::size_t>(model.SortData.Order));
    // Called by hand, because switching the toggles silently did not run the handlers that would
    // have set the labels.
    controller->labelOrders();
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Friend_0018");
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = [self = Engine::Ref<FriendTwitterSortController>(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

// A change of choice reaches two handlers: picking the rank turns this toggle off and calls this
// with false, which is ignored so that it cannot overwrite the new type.
void FriendTwitterSortController::OnClickLastPlayToggle(bool on) {
    if (on) {
        chooseType(SortChoiceType::LastPlayTime);
    }
}

void FriendTwitterSortController::OnClickUserRankToggle(bool on) {
    if (on) {
        chooseType(SortChoiceType::Star);
    }
}

void FriendTwitterSortController::OnClickAscendingOrderToggle(bool on) {
    if (on) {
        // No new labels here, unlike in chooseType: their words depend on the type alone.
        model.SortData.Order = SortChoiceOrder::Ascending;
    }
}

void FriendTwitterSortController::OnClickDescendingOrderToggle(bool on) {
    if (on) {
        model.SortData.Order = SortChoiceOrder::Descending;
    }
}

void FriendTwitterSortController::chooseType(SortChoiceType type) {
    model.SortData.Type = type;
    labelOrders();
}

// Both order labels are worded for the current type, with its name as the end of the text key, so
// each type needs an ascending and a descending text.
void FriendTwitterSortController::labelOrders() {
    const std::string name = FriendListOrder::TypeName(model.SortData.Type);
    UI::SetTextIfPresent(view->descendingToggleText, LocalizeUtil::GetString("Friend_Descending_" + name));
    UI::SetTextIfPresent(view->ascendingToggleText, LocalizeUtil::GetString("Friend_Ascending_" + name));
}

void FriendTwitterSortController::OnCloseClick() {
    context().SetTouchEnable(false);
    // Taken out before the call, so a second close cannot report again. The sort is passed on even
    // when nothing was changed.
    auto onQuit = std::exchange(OnQuit, nullptr);
    Extensions::ActionExtension::SafeCall(onQuit, model.SortData);
}

void FriendTwitterSortController::OnDestroy() {
    // A popup destroyed without its close drops the choice unreported.
    OnQuit = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Friend::Search
