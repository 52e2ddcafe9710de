/*
 * Turns the end of a sign-in into dialogs and then one call to the opener's OnQuit. Success goes
 * through the visibility choice and two dialogs in a row, failure through one error dialog, and
 * the callback is handed from each step to the next.
 */
#include "scenes/social/link/TwitterLinkOutcome.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/social/link/TwitterPublicController.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Social {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;

void TwitterLinkOutcome::authorize(std::function<void(bool linked)> ended) {
    SNSLinkManager::Twitter().Authorize([ended] { ended(true); }, [ended] { ended(false); });
}

void TwitterLinkOutcome::Ended(bool linked, const char* baseKey, const char* successKey, const char* errorKey,
                               OnQuit onQuit) {
    if (linked) {
        // Qualified because the bool parameter of the same name hides the function.
        TwitterLinkOutcome::linked(baseKey, successKey, std::move(onQuit));
        return;
    }
    UI::UIDialogOk::Open(LocalizeUtil::GetString(errorKey), [onQuit = std::move(onQuit)] { NotLinked(onQuit); });
}

void TwitterLinkOutcome::linked(const char* baseKey, const char* successKey, OnQuit onQuit) {
    TwitterPublicController* choice = TwitterPublicController::Open();
    if (!choice) {
        // The link itself stands even if the choice cannot be shown, so the opener hears (true,
        // false, absent, absent).
        ActionExtension::SafeCall(onQuit, true, false, std::nullopt, std::nullopt);
        return;
    }
    choice->OnQuit = [baseKey, successKey, onQuit = std::move(onQuit)](bool isPublic, const std::string& name,
                                                                       const std::string& iconUrl) {
        const std::string shown = LocalizeUtil::GetString(isPublic ? "Common_Open" : "Common_Secret");
        // The copies include baseKey and successKey as bare pointers, so callers must pass keys
        // that outlive the dialogs, such as the controllers' constexpr texts.
        UI::UIDialogOk::Open(LocalizeUtil::GetString(baseKey, shown), [=] {
            UI::UIDialogOk::Open(LocalizeUtil::GetString(successKey), [=] {
                ActionExtension::SafeCall(onQuit, true, isPublic, std::optional<std::string>(name),
                                          std::optional<std::string>(iconUrl));
            });
        });
    };
}

void TwitterLinkOutcome::NotLinked(const OnQuit& onQuit) {
    ActionExtension::SafeCall(onQuit, false, false, std::nullopt, std::nullopt);
}

}  // namespace Brevant::Scenes::Social
