#include "scenes/pregame/field/MissionFieldController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::App::PreGame {

using Extensions::ActionExtension;

void MissionFieldController::Init(Define::GameDefine::StageType type) {
    stageType = type;
}

void MissionFieldController::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

bool MissionFieldController::IsVisible() const {
    return GetSceneObject()->ActiveSelf();
}

void MissionFieldController::PlayClearAnim(Action, Action, Action onNothingNew) {
    ActionExtension::SafeCall(onNothingNew);
}

void MissionFieldController::PlaySecretClearEffect(Action onEnd) {
    ActionExtension::SafeCall(onEnd);
}

bool MissionFieldController::CheckIndexChara(std::int32_t) const {
    return true;
}

void MissionFieldController::OnStartPuzzle(std::shared_ptr<ClientData::Mission::MissionBase> mission) {
    startedMission = std::move(mission);
}

}  // namespace Brevant::App::PreGame
