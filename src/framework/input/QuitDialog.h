#pragma once

#include <functional>

namespace Brevant::Core::Scene {

// The yes/no dialog that asks whether to end the application, opened by a top-level page's back key.
class QuitDialog {
public:
    static constexpr const char* TextKey = "Common_Quit";
    static constexpr const char* YesKey = "Common_Yes";
    static constexpr const char* NoKey = "Common_No";

    // Yes ends the application; closing the dialog otherwise runs onCanceled.
    static void Open(std::function<void()> onCanceled);
};

}  // namespace Brevant::Core::Scene
