#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// A short message line of the popup layer, shown with an alpha tween.
class UIMiniMessageView : public Engine::Component {
public:
    // Shows the text and plays the tween once more from its start.
    void PlayMessage(std::string_view text);

    Engine::Ref<Engine::TweenPlayer> tweenAlpha;
    Engine::Ref<Engine::TextWidget> textMessage;
};

}  // namespace Brevant::UI
