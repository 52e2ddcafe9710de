#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ButtonWidget.h"
#include "scenes/draws/shared/direction/GachaDirectionBase.h"
#include "scenes/draws/shared/direction/GachaHandle.h"
#include "scenes/draws/shared/direction/GachaResultPool.h"

namespace Brevant::Scenes::Gacha {

// The member draw's machine: the player pulls its lever down, and the machine plays one of its result
// animations, chosen at random; a tap during the result, or the skip button at any time, ends it.
class GachaDirector : public GachaDirectionBase<GachaHandle> {
public:
    enum class mode : std::int32_t { none = 0, waitDirection = 1, waitEnd = 2 };
    static constexpr const char* ResultIdParameter = "ResultID";

    GachaResultPool resultPool;
    Engine::Ref<Engine::ButtonWidget> SkipButton;
    mode nowMode = mode::none;
    // Where the result is drawn from; the engine's source when none.
    Engine::RandomGenerator* resultSource = nullptr;

    void OnTap();
    void OnSkip() { GachaDirectionBase::OnSkip(SkipButton.Get()); }

protected:
    void onInitialize() override;
    void onEndLoadAssetBundle() override;
    void onGachaTriggered() override;
    void onEndTapWait() override { nowMode = mode::waitEnd; }
};

}  // namespace Brevant::Scenes::Gacha
