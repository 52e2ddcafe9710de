/*
 * Moves the tutorial on locally first, then reports the resulting step and clear flag through the
 * request hook.
 */
#include "player/Tutorial.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/PlayerRequests.h"

namespace Brevant::App::ClientData {

void Tutorial::IncrementTutorialStep(std::function<void()> onEnd, std::function<void()> onError) {
    step = static_cast<TutorialStep>(static_cast<std::int32_t>(step) + 1);
    // TeamEdit is passed over here as in Update, so the server is told GameCycle instead.
    if (step == TutorialStep::TeamEdit) {
        step = TutorialStep::GameCycle;
    }
    if (step == TutorialStep::End) {
        isClear = true;
        isStageClear = false;
    }
    const auto& report = PlayerRequests::Current().reportTutorial;
    // By now the local step has moved, even when no hook is set and only onError runs.
    if (!report) {
        Extensions::ActionExtension::SafeCall(onError);
        return;
    }
    report(static_cast<std::int32_t>(step), isClear, std::move(onEnd), std::move(onError));
}

}  // namespace Brevant::App::ClientData
