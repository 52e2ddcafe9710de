#pragma once

namespace Solvane::SolvanePushwoosh {

// The device's registration at the remote push service, under the bound IPushwooshConfig.
class SolvanePushwoosh {
public:
    // Registers the device and passes the service's answers to the config's callbacks.
    static void Register();
    static void Unregister();
};

}  // namespace Solvane::SolvanePushwoosh
