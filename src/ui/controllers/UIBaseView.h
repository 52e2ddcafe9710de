#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// Base of every view: the drawing side of a controller, with its enter and exit. A view without
// animations of its own reports each of them one frame after it starts.
class UIBaseView : public Engine::Component {
public:
    using Action = std::function<void()>;

    virtual void PlayEnter(Action onEnd);
    virtual void PlayExit(Action onEnd);

protected:
    virtual Engine::Routine procAnimation(bool isEnter, Action onEnd);
};

}  // namespace Brevant::UI
