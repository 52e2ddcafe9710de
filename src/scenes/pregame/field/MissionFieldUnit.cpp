/*
 * Shows the team's leader on the field marker and scales the marker out and in. Both plays go
 * through fieldUnitScale, which runs onEnd even when no tween can start, so a walk chained on it
 * does not stall.
 */
#include "scenes/pregame/field/MissionFieldUnit.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"

namespace Brevant::App::PreGame {
namespace {

// A marker whose object cannot run a tween (hidden, say) still hands the walk on.
void fieldUnitScale(Engine::SceneObject* marker, Engine::Vec3 scale, std::function<void()> onEnd) {
    Engine::TweenOptions options;
    options.time = MissionFieldUnit::JumpSeconds;
    options.ease = Engine::Ease::Linear;
    options.isLocal = true;
    // Copied, not moved, because the branch below still needs onEnd after options has been given
    // away.
    options.onComplete = onEnd;
    if (!Engine::Tweens::ScaleTo(marker, scale, std::move(options))) {
        marker->GetTransform()->SetLocalScale(scale);
        Extensions::ActionExtension::SafeCall(onEnd);
    }
}

}  // namespace

void MissionFieldUnit::SetTeam(const ClientData::Unit& team) {
    const auto* leader = team.Leader();
    if (leader && center) {
        // A team without a leader leaves the picture as it is.
        center->ReplaceTexture(UI::TextureType::PuzzleChara, leader->MemberId());
    }
}

void MissionFieldUnit::SetCurrentTeam() {
    auto& units = Core::Manager::DataManager::Instance().Units;
    // Current is asked only when there are teams to choose from.
    if (units.Contents && !units.Contents->empty()) {
        SetTeam(units.Current());
    }
}

void MissionFieldUnit::PlayOut(std::function<void()> onEnd) {
    // Only x and y shrink. The marker stays at zero until PlayIn or a new placing on a spot.
    fieldUnitScale(GetSceneObject(), {0.0f, 0.0f, 1.0f}, std::move(onEnd));
}

void MissionFieldUnit::PlayIn(std::function<void()> onEnd) {
    fieldUnitScale(GetSceneObject(), {1.0f, 1.0f, 1.0f}, std::move(onEnd));
}

}  // namespace Brevant::App::PreGame
