#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI {

// Swaps a panel's content between the out and the in half of a popup animator's group: the panel
// leaves, the caller changes what it shows, the panel comes back. The direction is the group.
class UITweenerOutIn : public Engine::Component {
public:
    enum class Direction : int32_t { None = -1, Left = 0, Right = 1 };
    using Callback = std::function<void()>;

    void TweenStart(Direction direction, Callback onMovedOut, Callback onFinishCallback);
    // Ends at once: a stopped out half calls no moved-out callback and plays no in half.
    void TweenStop();

    bool IsTweening = false;
    Engine::Ref<PopUpAnimeParameter> animParamater;
    Callback onFinish;
    int group = 0;
    PopUpAnimeParameter::AnimType tweenMode = PopUpAnimeParameter::AnimType::Out;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void play(PopUpAnimeParameter::AnimType mode, const Callback& onEnd);
    void playIn();
    void finish();
};

}  // namespace Brevant::UI
