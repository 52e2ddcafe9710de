#pragma once

namespace Brevant::Support {

// The developer's switch for a developer virtual machine, kept in the device preferences.
class HostSelectorDevVmManager {
public:
    static constexpr const char* PrefKey = "isDevVm";

    // The preference "isDevVm" is 1.
    static bool IsDevVm();
};

}  // namespace Brevant::Support
