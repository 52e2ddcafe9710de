#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class LinearLayout;
class StateAnimator;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class SupportSkillIcon;

// The start direction's line-up of the four members of the play, each with its support skill's badge:
// the icons animate in one after another, then the row closes up; the leader's badge plays the panel
// sounds.
class AnimStartDirectionSupport : public Engine::Component {
public:
    // One state machine per icon, started in this order.
    std::vector<Engine::Ref<Engine::StateAnimator>> animator;
    float startInterval = 0.0f;
    Engine::Ref<Engine::LinearLayout> horizontalLayoutGroup;
    // The closing-up of the row: after the delay, the spacing runs from start to end in the time.
    float arrangeAnimDelay = 0.0f;
    float arrangeStart = 0.0f;
    float arrangeEnd = 0.0f;
    float arrangeTime = 0.0f;
    // The leader's, the first and second supports' and the lent member's; a missing one is skipped.
    std::array<SupportSkillIcon*, 4> icons{};

    // Nothing without a team or a lent member.
    void SetIconImage(const App::ClientData::Unit* team, const App::ClientData::Helper* helper) const;
    void SupportSkillStartAnim();
    // The spacing back to its start and every icon waiting.
    void ResetAnim();
    void horizonSpaceChange(float spacing);
    void animPramSet(int index, int value);

    // True until a line-up starts, and again once one icon has finished its last state; it never
    // clears by itself, so the direction waiting on it goes on once any icon is done.
    bool IsAnimEnd() const { return isAnimEnd_; }
    void SetIsAnimEnd(bool ended) { isAnimEnd_ = ended; }

protected:
    void OnUpdate() override;

private:
    Engine::Routine lineUp();

    bool isAnimEnd_ = true;
};

}  // namespace Brevant::Scenes::Puzzle
