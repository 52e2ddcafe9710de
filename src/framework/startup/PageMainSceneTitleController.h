#pragma once

namespace Brevant::Core::Scene {

// The title page's controller, as far as the status document reaches it: the support and sign-in
// buttons show only while the service runs. The page keeps the choice for its view, which takes it when
// the page starts.
class PageMainSceneTitleController {
public:
    // Reads the stored service status and shows or hides the buttons by it.
    static void SetSupportGPSButtonEnabled();
    // Whether the support and sign-in buttons show, as last set.
    static bool IsSupportGPSButtonEnabled();
};

}  // namespace Brevant::Core::Scene
