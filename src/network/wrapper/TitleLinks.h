#pragma once

#include <functional>

namespace Brevant::Core::Manager {

// What the request wrapper tells the title screen, which lies above it: the composition root binds each
// to the title; one left unbound does nothing.
class TitleLinks {
public:
    struct Links {
        // The service-end state has just been stored: the title page's support buttons follow it.
        std::function<void()> serviceEndStored;
        // The service has ended: the title, when it is shown, offers the refund of the paid balance.
        std::function<void()> showRefundBalance;
    };

    static void Bind(Links links);

    static void ServiceEndStored();
    static void ShowRefundBalance();
};

}  // namespace Brevant::Core::Manager
