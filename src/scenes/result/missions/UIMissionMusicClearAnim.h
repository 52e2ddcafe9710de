#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UICoinPortal.h"

// The star and coin flight of a mission clear: the clear animation's timeline calls PlayStarAnim, one
// coin flies from the portal, and OnEnd runs when it lands.
class UIMissionMusicClearAnim : public Engine::Component {
public:
    void PlayStarAnim();
    void SkipAnim();

    Engine::Ref<Brevant::UI::UICoinPortal> coinPortal;
    std::function<void()> OnEnd;

protected:
    void OnDestroy() override { OnEnd = nullptr; }
};
