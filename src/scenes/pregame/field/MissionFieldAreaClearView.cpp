/*
 * Starts the area-clear animation and puts the current team's leader into its picture. PlayAnim
 * stores the caller's callback, and OnAnimEnd runs it, so the animation must raise that event for
 * the caller to continue.
 */
#include "scenes/pregame/field/MissionFieldAreaClearView.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"

namespace Brevant::App::PreGame {

const char* MissionFieldAreaClearView::TriggerName(AnimType type) {
    return type == AnimType::TowerAreaClear ? "TowerAreaClear" : "AreaClear";
}

void MissionFieldAreaClearView::PlayAnim(std::function<void()> onFinished, AnimType type) {
    if (animator) {
        animator->SetTrigger(TriggerName(type));
    }
    auto& data = Core::Manager::DataManager::Instance();
    // Without a unit list or a leader, the picture keeps the texture it already has.
    if (clearDirectionUnit && data.Units.Contents && !data.Units.Contents->empty()) {
        if (const auto* leader = data.Units.Current().Leader()) {
            clearDirectionUnit->ReplaceTexture(UI::TextureType::PuzzleChara, leader->MemberId());
        }
    }
    // A second PlayAnim before the end event replaces the first caller's callback.
    OnFinished = std::move(onFinished);
    if (imageTitle && spriteTitleTutorial && data.Tutorial().IsTutorialStagePlaying) {
        imageTitle->SetSprite(spriteTitleTutorial);
    }
}

void MissionFieldAreaClearView::OnAnimEnd() {
    Extensions::ActionExtension::SafeCall(OnFinished);
}

}  // namespace Brevant::App::PreGame
