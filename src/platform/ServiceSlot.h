#pragma once

#include <memory>

namespace Platform {

// Where the game finds one outside service: the installed implementation, or the local stand-in,
// made on first use, until one is installed. Tests install a stand-in of their own to script it and
// read back what it was handed. Main thread only.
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
    static std::shared_ptr<Interface>& slot() {
        static std::shared_ptr<Interface> service;
        return service;
    }
};

}  // namespace Platform
