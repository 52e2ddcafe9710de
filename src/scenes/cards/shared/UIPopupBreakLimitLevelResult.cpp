/*
 * Shows the level before and after a break with its sound, and holds the caller's callback until
 * the screen is closed. The close runs that callback first and destroys the screen's object last.
 */
#include "scenes/cards/shared/UIPopupBreakLimitLevelResult.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/MemberScreenCover.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {

UIPopupBreakLimitLevelResult* UIPopupBreakLimitLevelResult::Create(const App::ClientData::Member& member,
                                                                   Action onFinished) {
    auto* result = instantiate<UIPopupBreakLimitLevelResult>(Path, Priority);
    if (!result) {
        return nullptr;
    }
    MemberScreenCover::Cover(*result->GetSceneObject(), Priority);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeLevelUnlock);
    const std::int32_t level = member.Growth().Level;
    SetTextIfPresent(result->textLevelBefore, "Lv" + std::to_string(level - 1));
    SetTextIfPresent(result->textLevelAfter, "Lv" + std::to_string(level));
    result->onFinished = std::move(onFinished);
    return result;
}

void UIPopupBreakLimitLevelResult::OnClose() {
    // Moved out and cleared before the call, so a second OnClose, even one made from inside the
    // callback, finds nothing left to run.
    Action finished = std::move(onFinished);
    onFinished = nullptr;
    if (finished) {
        finished();
    }
    Engine::Destroy(GetSceneObject());
}

void UIPopupBreakLimitLevelResult::OnDestroy() {
    // A screen destroyed without a close drops its callback unrun, along with whatever the
    // callback captured.
    onFinished = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
