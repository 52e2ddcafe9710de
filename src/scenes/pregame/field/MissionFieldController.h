#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "player/missions/MissionBase.h"

namespace Brevant::App::PreGame {

// The field of a stage's mission spots. So far what the pre-game's controller asks of it: its stage
// type, whether it shows, the arrival animations after a play (none yet, so the nothing-new way on),
// whether the team figure stands on a spot, and the mission a play starts with. Its enabled state gates
// the controller's handlers.
class MissionFieldController : public Engine::Component {
public:
    using Action = std::function<void()>;

    void Init(Define::GameDefine::StageType stageType);
    void SetVisible(bool visible);
    bool IsVisible() const;

    // Plays the arrival of the last play: the all-clear sequence, the move to a newly cleared mission,
    // or, when neither applies, onNothingNew.
    void PlayClearAnim(Action onFocusMove, Action onAllClear, Action onNothingNew);
    void PlaySecretClearEffect(Action onEnd);
    bool CheckIndexChara(std::int32_t index) const;
    void OnStartPuzzle(std::shared_ptr<ClientData::Mission::MissionBase> mission);

    Define::GameDefine::StageType StageType() const { return stageType; }
    // The mission the last play started with, kept for the next entry's comparison.
    const std::shared_ptr<ClientData::Mission::MissionBase>& StartedMission() const { return startedMission; }

private:
    Define::GameDefine::StageType stageType = Define::GameDefine::StageType::Normal;
    std::shared_ptr<ClientData::Mission::MissionBase> startedMission;
};

}  // namespace Brevant::App::PreGame
