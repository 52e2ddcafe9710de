#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Selectable.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldView.h"

namespace Brevant::App::PreGame {

class ScenePreGameView;

// The mission field's face towards the pre-game scene: it is given the missions of one kind, decides
// the first focus, tells after a play whether the mission started last was newly cleared or completed
// its area, and runs the clear, next-mission and area-clear effects. Its own enabled flag is its busy
// lock while an effect that must not be interrupted runs.
class MissionFieldController : public Engine::Component {
public:
    using MissionList = MissionFieldLogic::MissionList;
    using MissionBase = MissionFieldLogic::MissionBase;
    using StageType = Define::GameDefine::StageType;

    void Init(StageType stageType);
    void SetMissions(MissionList source, const ScenePreGameArgs& arguments, bool isSecret,
                     std::int32_t pointIndex);
    void PlayClearAnim(const std::function<void()>& noClear);
    // False without finish when busy; false after the clear effect alone when no mission follows.
    bool TryStageIndex(std::int32_t id, std::function<void()> finish);
    bool PlaySecretClearEffect(std::function<void()> finish);
    void PlayMissionAreaClearAnim(std::function<void()> OnFinish);
    void OnStartPuzzle(const std::shared_ptr<MissionBase>& received);
    void MoveIndex(std::int32_t index);
    void ChangeMissionBg(bool isChange, std::function<void()> onEnd);
    void SetShown(bool isShown);
    bool IsShown() const { return shown; }
    std::int32_t CharaIndex() const { return view->IndexChara(); }
    bool CheckIndexChara() const { return view->CheckIndexChara(); }
    bool IsBusy() const { return !Enabled(); }

    bool isAutoStart = false;
    Engine::Ref<MissionFieldView> view;
    // The challenge button the field locks while it scrolls.
    Engine::Ref<Engine::Selectable> challengeButton;
    Engine::Ref<Engine::SceneObject> objCoverBlock;
    MissionFieldLogic logic;
    std::function<void()> OnClearAnim;
    std::function<void()> OnAllClearAnim;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void playClear(std::function<void()> finish);
    void playClearThenNext(std::function<void()> finish);
    static Engine::Routine clearRoutine(Engine::Ref<MissionFieldController> self, std::function<void()> finish);
    static Engine::Routine clearThenNextRoutine(Engine::Ref<MissionFieldController> self,
                                                std::function<void()> finish);
    void setChallengeEnabled(bool enabled);
    static std::int32_t secretPointIndex();

    bool shown = true;
};

}  // namespace Brevant::App::PreGame
