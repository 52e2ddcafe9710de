#pragma once

namespace Solvane::Adjust {

// Starts the attribution service with the bound ISolvaneAdjustConfig and connects its reports to the
// bound ISolvaneAdjustCallback.
class SolvaneAdjust {
public:
    static void Create();
};

}  // namespace Solvane::Adjust
