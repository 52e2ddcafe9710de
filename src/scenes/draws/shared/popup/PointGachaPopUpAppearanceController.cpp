/*
 * Opens a point draw's rates popup from a template copy and swaps its list between the rare and
 * the normal grades kept in appearData. Each swap goes through show, which copies the chosen list
 * into viewListData and hands that copy to the view. A copy that lacks the component or gets no
 * frame is refused, and the caller receives nullptr.
 */
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/shared/popup/GachaPopupFrame.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::Gacha::Popup {

PointGachaPopUpAppearanceController* PointGachaPopUpAppearanceController::Open(Action onClose, AppearData data) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* popup = copy->GetComponent<PointGachaPopUpAppearanceController>();
    if (!popup) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Built before data is moved into init, since GachaName can't be relied on after the move.
    std::string title = data.GachaName + Localizer::LocalizeUtil::GetString("Gacha_Appear");
    // onClose is copied here because the frame's close action below takes the original.
    popup->init(onClose, std::move(data));
    if (!OpenGachaPopupFrame(copy, std::move(title), GachaPopupCloseAction(popup, std::move(onClose)), nullptr)) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return popup;
}

void PointGachaPopUpAppearanceController::init(Action close, AppearData data) {
    onClose = std::move(close);
    appearData = std::move(data);
    show(appearData.appearListRare);
    if (view) {
        UI::SetActiveIfPresent(view->objTab,
                               !appearData.appearListRare.empty() && !appearData.appearListNormal.empty());
    }
}

void PointGachaPopUpAppearanceController::show(const Grades& grades) {
    viewListData = grades;
    if (view) {
        view->SetUI(viewListData);
    }
}

void PointGachaPopUpAppearanceController::RecreateAppearanceListRare() {
    show(appearData.appearListRare);
}

void PointGachaPopUpAppearanceController::RecreateAppearanceListNormal() {
    show(appearData.appearListNormal);
}

void PointGachaPopUpAppearanceController::OnCloseClick() {
    context().SetTouchEnable(false);
    // The action leaves the member before it runs, so a second close, even one made from inside
    // the action, finds nothing to call.
    if (Action close = std::move(onClose)) {
        onClose = nullptr;
        close();
    }
}

void PointGachaPopUpAppearanceController::OnDestroy() {
    onClose = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Gacha::Popup
