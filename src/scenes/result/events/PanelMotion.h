#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult::PanelMotion {

using AnimType = UI::PopUpAnimeParameter::AnimType;

// Plays one direction of a panel's enter and exit animation; once it has ended its end callback is
// cleared and onEnd runs. A panel without that animation ends on the next frame, on the host.
void Play(Engine::Component& host, const Engine::Ref<UI::PopUpAnimeParameter>& animation, AnimType type,
          std::function<void()> onEnd);
// Puts the enter animation at its end at once; onEnd runs when it has got there.
void SkipIn(const Engine::Ref<UI::PopUpAnimeParameter>& animation, std::function<void()> onEnd);

}  // namespace Brevant::Scenes::GameResult::PanelMotion
