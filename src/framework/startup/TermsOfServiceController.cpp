#include "framework/startup/TermsOfServiceController.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::Core::Scene {

void TermsOfServiceController::Open(std::function<void()> onAgree, std::function<void()> onDisagree) {
    UI::UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(TextKey),
                            Localizer::LocalizeUtil::GetString(AgreeKey), std::move(onAgree),
                            Localizer::LocalizeUtil::GetString(DisagreeKey), std::move(onDisagree));
}

}  // namespace Brevant::Core::Scene
