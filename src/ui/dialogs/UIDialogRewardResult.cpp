/*
 * Shows a score and its reward items as the contents of a close-only popup. Open fills the copy
 * through init before the popup takes it, while the routine started by init waits so that the size
 * is fitted afterwards. The sound is tied to the popup's onOpen and the caller's onClosed to its
 * close action.
 */
#include "ui/dialogs/UIDialogRewardResult.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

UIDialogRewardResult* UIDialogRewardResult::Open(
    std::uint64_t score, const std::vector<UIDialogRewardResultView::ItemData>& itemListData,
    std::function<void()> onClosed) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* dialog = copy->GetComponent<UIDialogRewardResult>();
    // The contents are later sized through their UIPopupInner, so a template without one is
    // refused at the start.
    if (!dialog || !copy->GetComponent<UIPopupInner>()) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    dialog->init(score, itemListData);
    UIPopupFramePrefab::ClassData data;
    data.strTitle = "";
    data.objPopupContents = copy;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.strInnerText = "";
    data.actionClose = std::move(onClosed);
    data.onOpen = [] {
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    };
    UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait);
    return dialog;
}

void UIDialogRewardResult::init(std::uint64_t score,
                                const std::vector<UIDialogRewardResultView::ItemData>& itemListData) {
    view->SetUI(score, itemListData);
    playOpen(nullptr);
    StartRoutine(fitFrameAtEndOfFrame(Engine::Ref<UIDialogRewardResult>(this)));
}

Engine::Routine UIDialogRewardResult::fitFrameAtEndOfFrame(Engine::Ref<UIDialogRewardResult> self) {
    // init runs before OpenPopup, so fitting at once would come before the contents have a popup
    // around them; the wait lets the rest of Open run first.
    co_yield Engine::WaitForEndOfFrame();
    // The dialog may have been destroyed during the wait.
    if (!self) {
        co_return;
    }
    // The contents reach their frame only once it has been set up; before that this changes nothing.
    if (auto* inner = self->GetSceneObject()->GetComponent<UIPopupInner>()) {
        inner->SetUIContentsSize();
    }
}

}  // namespace Brevant::UI
