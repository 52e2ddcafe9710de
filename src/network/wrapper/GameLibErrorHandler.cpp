/*
 * Turns a failed GameLib call into dialogs and one follow-up. The overloads form a chain: a bare
 * code is classified into a model, the model gives up its level and code, and the last overload
 * decides by level. What follows a dialog runs from its close callback, so OnFailure returns while
 * the player is still reading.
 */
#include "network/wrapper/GameLibErrorHandler.h"

#include <string>
#include <utility>

#include "foundation/defines/ErrorCode.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/T.h"
#include "network/NetworkManager.h"
#include "network/account/GameLibErrorClassification.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::GameLib {
namespace {

using Core::Manager::NetworkManager;
using Extensions::ActionExtension;
using QuentaGameLib::ErrorLevelType;
using Solvane::Localize::T;

// Looks up the code's own text first, then sets code and text into the general message: code 42
// reads key "GL_00042" and fills "Network_0014" with 42 and that text. Only
// GAMELIB_CONFIG_NOT_FOUND takes "Network_0015" instead.
std::string messageOf(std::int32_t errorCode) {
    const std::string detail =
        T::Get()->GetString(Solvane::CompositeFormat::Format("GL_{0:00000}", errorCode));
    const bool configMissing =
        errorCode == static_cast<std::int32_t>(Define::Error::ErrorCode::gamelib::GAMELIB_CONFIG_NOT_FOUND);
    return T::Get()->GetString(configMissing ? "Network_0015" : "Network_0014", errorCode, detail);
}

void offerRetry(IGameLibErrorHandler::Action onRetry) {
    UI::UIDialogYesNo::Open(T::Get()->GetString("リトライしますか？"), std::move(onRetry),
                            [] { NetworkManager::NotifyLogout(nullptr); });
}

}  // namespace

void GameLibErrorHandler::OnFailure(std::int32_t errorCode, Action onEnd, Action onRetry) {
    OnFailure(Solvane::GameLib::GameLibErrorClassification::GetPaymentErrorModel(errorCode), std::move(onEnd),
              std::move(onRetry));
}

void GameLibErrorHandler::OnFailure(const Solvane::GameLib::GameLibErrorModel& errorModel, Action onEnd,
                                    Action onRetry) {
    OnFailure(errorModel.paymentError.error_level, errorModel.paymentError.error_code, std::move(onEnd),
              std::move(onRetry));
}

void GameLibErrorHandler::OnFailure(ErrorLevelType level, std::int32_t errorCode, Action onEnd,
                                    Action onRetry) {
    if (level == ErrorLevelType::Info) {
        ActionExtension::SafeCall(onEnd);
        return;
    }
    UI::UIDialogOk::Open(messageOf(errorCode),
                         [level, onEnd = std::move(onEnd), onRetry = std::move(onRetry)] {
                             // Info has returned above, so every level but Warning lands here, and
                             // then neither onEnd nor onRetry runs.
                             if (level != ErrorLevelType::Warning) {
                                 NetworkManager::NotifyLogout(nullptr);
                             } else if (onRetry) {
                                 // The closure is not mutable, so its onRetry is const and is
                                 // copied into the second dialog.
                                 offerRetry(onRetry);
                             } else {
                                 ActionExtension::SafeCall(onEnd);
                             }
                         });
}

}  // namespace Brevant::GameLib
