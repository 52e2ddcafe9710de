/*
 * Fills and animates the result of a bonus mission. SetUI stores the data and sets the texts, and
 * only a cleared mission gets its reward filled in. tweenProgress then starts a coroutine that
 * shows the result block and, for a cleared mission, the item block. SkipAnimation shortens
 * whatever waits are still to come.
 */
#include "scenes/result/events/UIEventMacaronBonusStage.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "scenes/result/PictureInto.h"
#include "ui/common/SetActiveIfPresent.h"
#include "scenes/result/events/EventResultText.h"
#include "scenes/result/events/PanelMotion.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

void UIEventMacaronBonusStage::SetUI(ClassData data) {
    using EventResultText::N0;
    classData = std::move(data);
    SetActiveIfPresent(objClearTitle, classData->isClear);
    if (textMissionName) {
        textMissionName->SetText(EventResultText::Goal(classData->Comment, classData->MacaronMax));
    }
    if (textResultValue) {
        // A result of 45 against 60 becomes "<size=40>45</size>/60", so only the earned count gets
        // the size tag.
        textResultValue->SetText("<size=40>" + N0(classData->MacaronResult) + "</size>/" + N0(classData->MacaronMax));
    }
    SetActiveIfPresent(objItemBlock, classData->isClear);
    // RewardItem is read only past this point; without a clear, the reward widgets keep their old
    // content inside the hidden block.
    if (!classData->isClear) {
        return;
    }
    PictureInto(imageItem, UI::TextureType::ItemIcon, classData->RewardItem.ItemId);
    if (textItemNum) {
        textItemNum->SetText(N0(classData->RewardItem.ItemNum));
    }
    if (textItemName) {
        textItemName->SetText(classData->RewardItem.ItemName);
    }
}

void UIEventMacaronBonusStage::MoveIn(Action onFinish) {
    IsMoveIn = true;
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::In, std::move(onFinish));
}

void UIEventMacaronBonusStage::tweenProgress(Action onFinish) {
    StartRoutine(procReveal(Engine::Ref<UIEventMacaronBonusStage>(this), std::move(onFinish)));
}

// The result appears after 0.5 seconds and the item after 1.0.
Engine::Routine UIEventMacaronBonusStage::procReveal(Engine::Ref<UIEventMacaronBonusStage> self, Action onFinish) {
    co_yield Engine::WaitForSeconds{self->waitOf(0.5f)};
    SetActiveIfPresent(self->objResult, true);
    // Missing data is treated like a mission not cleared: the reveal ends early but still reports
    // its finish.
    if (!self->classData || !self->classData->isClear) {
        Extensions::ActionExtension::SafeCall(onFinish);
        co_return;
    }
    co_yield Engine::WaitForSeconds{self->waitOf(0.5f)};
    SetActiveIfPresent(self->objItemAnim, true);
    Extensions::ActionExtension::SafeCall(onFinish);
}

void UIEventMacaronBonusStage::SkipAnimation() {
    // Affects waits requested from now on; one already begun keeps the length it was given.
    isAnimSkip = true;
    PanelMotion::SkipIn(popUpAnim, [self = Engine::Ref<UIEventMacaronBonusStage>(this)] {
        if (self && self->canvasGroup) {
            self->canvasGroup->SetInteractable(true);
        }
    });
}

void UIEventMacaronBonusStage::MoveOut(Action onFinish) {
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::Out, std::move(onFinish));
}

}  // namespace Brevant::Scenes::GameResult
