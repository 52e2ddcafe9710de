#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/TrackAnimator.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "scenes/draws/shared/direction/GachaDirectionBase.h"
#include "scenes/draws/shared/direction/GachaResultPool.h"
#include "scenes/draws/shared/direction/GachaSteer.h"

namespace Brevant::Scenes::Gacha {

// The collaboration draws' machine: its handle follows the wheel the player turns, and a turn to the
// end stop plays one of its result animations, chosen at random; the skip button ends it at any time.
class PasteliaGachaDirector : public GachaDirectionBase<GachaSteer> {
public:
    static constexpr const char* HandleState = "GachaDirectionPasteliaHandleRotate";
    static constexpr const char* ResultIdParameter = "ResultID";
    static constexpr const char* TriggeredParameter = "IsTriggered";

    GachaResultPool resultPool;
    Engine::Ref<Engine::TrackAnimator> skeleton;
    // Where the result is drawn from; the engine's source when none.
    Engine::RandomGenerator* resultSource = nullptr;

    // For the machine's animation events: plays the figure's animation once on its first track.
    void ChangePimmeloAnimation(std::string_view animationName);

protected:
    void onEndLoadAssetBundle() override;
    void onTriggerMoved(float ratio) override;
    void onGachaTriggered() override;
};

}  // namespace Brevant::Scenes::Gacha
