#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "player/skills/CenterSkill.h"
#include "scenes/cards/shared/skillup/RankExpCountUp.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// What the center-skill result shows: the member's skill before and after, and the count-up between
// them, stepped once a frame, with the back key off while it runs.
class UISkillupResultLogic : public Engine::Component {
public:
    using Display = std::function<void(std::int32_t rank, std::int32_t percent)>;
    using Finish = std::function<void()>;

    void Init(std::int32_t member, const App::ClientData::CenterSkill& before,
              const App::ClientData::CenterSkill& after, bool fromGacha);

    // Starts the count-up; display hears each frame's level and percent, finish runs on the frame after
    // the last, once the back key is on again.
    void RankExpValueCountUp(Display display, Finish finish);
    // One frame of a running count-up; nothing once none runs.
    void StepCountUp();
    bool CountingUp() const { return countUp.has_value(); }

    bool IsFromGacha() const { return fromGachaEdition; }
    bool IsLevelUp() const { return levelBefore() != levelAfter(); }
    std::int32_t levelBefore() const { return beforeSkill->CurrentLevel(); }
    std::int32_t levelAfter() const { return afterSkill->CurrentLevel(); }
    std::int32_t expBefore() const { return beforeSkill->ExpCurrent(); }
    std::int32_t expAfter() const { return afterSkill->ExpCurrent(); }
    std::int32_t maxExpBeforeLevel() const { return beforeSkill->ExpNextLevel(); }
    std::int32_t maxExpAfterLevel() const { return afterSkill->ExpNextLevel(); }
    const App::ClientData::CenterSkill& BeforeSkill() const { return *beforeSkill; }
    const App::ClientData::CenterSkill& AfterSkill() const { return *afterSkill; }
    std::int32_t MemberId() const { return memberId; }

    // Seconds the whole count-up lasts; the template's value.
    float rankExpCountUpSec = 1.5f;

protected:
    void OnUpdate() override { StepCountUp(); }
    // A result gone mid-count leaves the back key on.
    void OnDestroy() override;

private:
    std::optional<App::ClientData::CenterSkill> beforeSkill;
    std::optional<App::ClientData::CenterSkill> afterSkill;
    std::int32_t memberId = 0;
    bool fromGachaEdition = false;
    std::optional<RankExpCountUp> countUp;
    Display onDisplay;
    Finish onFinish;
    bool shownLast = false;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
