#pragma once

#include <memory>

#include "engine/core/Session.h"

namespace Platform {

// Where the game finds one outside service: the installed implementation, or the local stand-in,
// made on first use, until one is installed; both belong to the session. Tests install a stand-in of their
// own to script it and read back what it was handed. Main thread only.
template <class Interface, class LocalStandIn>
class ServiceSlot {
public:
    static Interface& Get() {
        std::shared_ptr<Interface>& service = slot();
        if (!service) {
            service = std::make_shared<LocalStandIn>();
        }
        return *service;
    }

    // None goes back to a fresh local stand-in at the next use.
    static void Install(std::shared_ptr<Interface> service) { slot() = std::move(service); }

private:
    struct Installed {
        std::shared_ptr<Interface> service;
    };

    static std::shared_ptr<Interface>& slot() { return Engine::Session::Current().Get<Installed>().service; }
};

}  // namespace Platform
