/*
 * Paints one mission's row from its data and passes its collect button on to the view. SetUI can
 * run again on the same row, as it does after a collect, so it sets each state anew and replaces
 * the icons.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionListPrefab.h"

#include <string>

#include "scenes/home/popups/daily/UIPopupDailyMissionView.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/widgets/ItemIcon.h"

namespace Brevant::Scenes::Home {

using UI::SetActiveIfPresent;

float UIPopupDailyMissionListPrefab::ProgressFraction(const ClassData& data) {
    // Keeps the division below from a zero target. With a real one, 3 of 10 gives 0.3.
    if (data.ProgressMax <= 0) {
        return data.IsCanGet || data.IsReceived ? 1.0f : 0.0f;
    }
    return static_cast<float>(data.ProgressNow) / static_cast<float>(data.ProgressMax);
}

void UIPopupDailyMissionListPrefab::SetUI(const ClassData& data) {
    // Kept because the controller reads the mission's ids and rewards from here when the button is
    // pressed.
    classData = data;
    UI::SetTextIfPresent(textDailyDesc, data.Description);
    UI::SetTextIfPresent(textProgress, std::to_string(data.ProgressNow) + "/" + std::to_string(data.ProgressMax));
    if (sliderProgress) {
        // Painting the gauge must not look like a change made by the player to whoever listens to
        // the slider.
        sliderProgress->SetValueWithoutNotify(ProgressFraction(data));
    }
    // One of collect, campaign, challenge and received shows at a time, and received wins over
    // collect. After a collect both flags are true, so objCanGet goes off while objReceived and
    // objEnd are on.
    SetActiveIfPresent(objCanGet, data.IsCanGet && !data.IsReceived);
    const bool challenging = !data.IsCanGet && !data.IsReceived;
    SetActiveIfPresent(objCampaign, challenging && data.IsCampaign);
    SetActiveIfPresent(objChallenge, challenging && !data.IsCampaign);
    SetActiveIfPresent(objReceived, data.IsReceived);
    SetActiveIfPresent(objEnd, data.IsCanGet || data.IsReceived);
    if (imageCover) {
        imageCover->SetEnabled(data.IsReceived);
    }
    if (!transGridItem) {
        return;
    }
    // Taken off the grid at once, last first, so that the new icons are the only children it lays out.
    for (int child = transGridItem->ChildCount() - 1; child >= 0; --child) {
        Engine::Transform* old = transGridItem->GetChild(child);
        old->SetParent(nullptr, false);
        Engine::Destroy(old->GetSceneObject());
    }
    for (const ClassDataItem& item : data.ItemList) {
        UI::ItemIcon::Make(item.ItemMstId, item.ItemNum, transGridItem.Get());
    }
}

void UIPopupDailyMissionListPrefab::OnClickGet() {
    if (view) {
        view->OnClickGet(*this);
    }
}

}  // namespace Brevant::Scenes::Home
