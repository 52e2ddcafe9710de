#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/SkillDefine.h"
#include "player/skills/ISkillDataHolder.h"
#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillBase.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/skills/stSkillParam.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// The one builder that turns a skill's definition into the executor that runs it on the board. Its
// executors live on its own object, one per executor class, reused by every use of their kind.
class SkillPatternBuilder : public Engine::Component {
public:
    // The builder of the session, on a scene object of its own made on first use and again once that
    // object is gone.
    static SkillPatternBuilder& Instance();

    // Bound by each play's set-up: the board, its showtime trigger and its group merge.
    BlockManagerWithTap* blockMng = nullptr;
    std::function<void()> ForceEnterFeverFunc;
    SkillBase::Grouping GroupingFunc;
    // The kind and pick-up shape of the last skill built.
    SkillDefine::ESkillType skillType = SkillDefine::ESkillType::eDelete;
    PickUpBlockModule::EPickUpType pickupType = PickUpBlockModule::EPickUpType::eRandom;

    // The wired executor of the skill's kind, or nothing: for a skill without a holder or a readable
    // definition and for a kind above 16 (logged; the time bonus is the model's own). Nothing means
    // the after-action is never called.
    ISkillExecutor* CreateSkillExecutor(const App::ClientData::ISkillDataHolder* holder,
                                        SkillBase::ScoreCalc scoreCalcFunc,
                                        SkillBase::MissionExc MissionExcFunc,
                                        std::function<void()> afterFunc);
    // The run's record from the definition, targets drawn from the board's members (leader first);
    // also notes the kind and shape. A missing holder is logged and gives an all-zero record.
    stSkillParam makeSkillParam(const App::ClientData::ISkillDataHolder* holder);

    // The executor of the class on the builder's object, added on its first use.
    template <class Executor>
    Executor& ExecutorOf() {
        Executor* held = GetComponent<Executor>();
        return held ? *held : *GetSceneObject()->AddComponent<Executor>();
    }

    void Dispose();
    void OnDestroy() override;

private:
    struct Callbacks {
        SkillBase::ScoreCalc scoreCalc;
        SkillBase::MissionExc missionExc;
        std::function<void()> after;
    };
    // Which of the builder's and the caller's callbacks a kind's executor takes.
    struct Wiring {
        bool board = true;
        bool score = false;
        bool mission = false;
        bool fever = true;
        bool grouping = false;
    };

    void wire(SkillBase& executor, const Callbacks& callbacks, Wiring wiring) const;
    // The kind's executor bound to the board (unless the kind needs none), wired, with the record and
    // the pick-up shape of this build.
    template <class Executor>
    Executor& prepared(const stSkillParam& param, const Callbacks& callbacks, Wiring wiring) {
        Executor& executor = ExecutorOf<Executor>();
        executor.Init(wiring.board ? blockMng : nullptr);
        wire(executor, callbacks, wiring);
        executor.SetParameter(pickupType, param);
        return executor;
    }
    std::vector<int32_t> targetMembers(const EffectData& definition) const;
    std::vector<int32_t> multiTargets(const std::vector<int32_t>& positions) const;
};

}  // namespace Brevant::Scenes::Puzzle
