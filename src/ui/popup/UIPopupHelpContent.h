#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/presentation/HelpPageData.h"

namespace Brevant::UI {

// The base of one page of the paged help, and the names its callers use for the page record the model
// builds.
class UIPopupHelpContent : public Engine::Component {
public:
    using PageData = Common::PopUp::HelpPageData;
    using PageType = Common::PopUp::HelpPageType;
    using DisplayType = Common::PopUp::HelpDisplayType;
    // Picture with text, or the large picture alone.
    enum class FrameType { Default = 0, Full = 1 };

    // A content page calls didLoad once its picture is in; a subject page never does.
    virtual void Init(const PageData& /*data*/, std::function<void()> /*didLoad*/) {}
    // When the carousel has centred the page.
    virtual void OnCenter() {}
};

}  // namespace Brevant::UI
