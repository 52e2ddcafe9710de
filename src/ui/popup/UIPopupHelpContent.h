#pragma once

#include "foundation/presentation/HelpPageData.h"

namespace Brevant::UI {

// One page of the paged help: the names its callers use for the page record the model builds.
class UIPopupHelpContent {
public:
    using PageData = Common::PopUp::HelpPageData;
    using PageType = Common::PopUp::HelpPageType;
    using DisplayType = Common::PopUp::HelpDisplayType;
};

}  // namespace Brevant::UI
