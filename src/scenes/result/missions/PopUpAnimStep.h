#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult {

// One enter or exit of group 0 of a result widget's animator, reporting its end once: the animator's
// end callback is cleared when it fires. A widget without animator, or whose group has no tweens,
// reports at once, so a chain never hangs on a missing animation.
class PopUpAnimStep {
public:
    using AnimType = UI::PopUpAnimeParameter::AnimType;

    static void Play(const Engine::Ref<UI::PopUpAnimeParameter>& animator, AnimType type,
                     std::function<void()> onEnd);
    // Jumps a running enter to its end, which reports it.
    static void SkipEnter(const Engine::Ref<UI::PopUpAnimeParameter>& animator);
};

}  // namespace Brevant::Scenes::GameResult
