#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI {

// Starts one group on several popup animators at once and reports when the last of those that started
// has ended; at once when none started.
class TweenHolder : public Engine::Component {
public:
    void Play(PopUpAnimeParameter::AnimType type, int groupNo, const std::function<void()>& onEnd);

    std::vector<Engine::Ref<PopUpAnimeParameter>> tweens;
};

}  // namespace Brevant::UI
