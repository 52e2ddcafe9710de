#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Core::Manager {

// A component whose one-time set-up runs on first access rather than at creation, so that a manager
// asked for by another manager's set-up is ready before it is used.
class ComponentWithInit : public Engine::Component {
public:
    // Runs init() the first time only.
    void InitIfNeeded() {
        if (isInitialized) {
            return;
        }
        init();
        isInitialized = true;
    }

protected:
    virtual void init() {}

private:
    bool isInitialized = false;
};

}  // namespace Brevant::Core::Manager
