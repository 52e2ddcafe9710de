#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::UI {

// Base of every popup view. A view's enter and exit are the animations its template carries; a view
// that carries none, as every headless view does, has entered or exited at once.
class UIDialogView : public Engine::Component {
public:
    virtual void PlayEnter(const std::function<void()>& onEnter);
    virtual void PlayExit(const std::function<void()>& onExit);
};

}  // namespace Brevant::UI
