/*
 * Runs the count-up between two copied skills, one step a frame, and reports through two
 * callbacks. Init must come before RankExpValueCountUp, which otherwise returns without keeping or
 * running either callback. The back key is off from the start of a count until it finishes or the
 * component is destroyed.
 */
#include "scenes/cards/shared/skillup/UISkillupResultLogic.h"

#include <utility>

#include "engine/loop/Time.h"
#include "framework/input/TouchManager.h"

namespace Brevant::UI::MemberInfomation::Skillup {

void UISkillupResultLogic::Init(std::int32_t member, const App::ClientData::CenterSkill& before,
                                const App::ClientData::CenterSkill& after, bool fromGacha) {
    memberId = member;
    beforeSkill = before;
    afterSkill = after;
    fromGachaEdition = fromGacha;
}

void UISkillupResultLogic::RankExpValueCountUp(Display display, Finish finish) {
    if (!beforeSkill || !afterSkill) {
        return;
    }
    const RankExpCountUp::Span span{levelBefore(), expBefore(), maxExpBeforeLevel(),
                                    levelAfter(),  expAfter(),  maxExpAfterLevel()};
    countUp.emplace(span, rankExpCountUpSec, Engine::MonotonicClock::Now());
    onDisplay = std::move(display);
    onFinish = std::move(finish);
    shownLast = false;
    Core::Manager::TouchManager::SetEnableInvoke(false);
}

void UISkillupResultLogic::StepCountUp() {
    if (!countUp) {
        return;
    }
    // The last value is displayed on one step and the finish runs on the next, so the final level
    // and percent get a frame of their own.
    if (shownLast) {
        countUp.reset();
        Core::Manager::TouchManager::SetEnableInvoke(true);
        // All state of the old count is cleared before the call, so a finish that starts another
        // count does not have its callbacks wiped.
        const Finish finish = std::move(onFinish);
        onFinish = nullptr;
        onDisplay = nullptr;
        if (finish) {
            finish();
        }
        return;
    }
    const RankExpCountUp::Shown shown = countUp->Step(Engine::MonotonicClock::Now());
    shownLast = countUp->Finished();
    if (onDisplay) {
        onDisplay(shown.rank, shown.percent);
    }
}

void UISkillupResultLogic::OnDestroy() {
    // The key is turned back on only if this count still holds it off; after a normal finish it is
    // left as it is.
    if (countUp) {
        countUp.reset();
        Core::Manager::TouchManager::SetEnableInvoke(true);
    }
    onDisplay = nullptr;
    onFinish = nullptr;
    Engine::Component::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
