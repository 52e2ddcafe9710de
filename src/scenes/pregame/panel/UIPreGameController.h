#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/missions/MissionBase.h"

namespace Brevant::App::PreGame {

// The top UI of the mission field. So far what the pre-game's controller asks of it: whether it shows,
// the mission index it has selected, the mission a play is chosen for, and the present-received hook.
class UIPreGameController : public Engine::Component {
public:
    void SetVisible(bool visible);
    bool IsVisible() const;
    std::int32_t SelectIndex() const { return selectIndex; }
    void SetSelectIndex(std::int32_t index) { selectIndex = index; }

    // The team checks: the member-limitation warning, and for score attack the score-attack panel. So
    // far each notes the team it last ran for.
    void CheckLimitationUnit();
    void CheckLimitationUnitScoreAttack();
    std::int32_t LimitationCheckedUnitId() const { return limitationCheckedUnitId; }
    std::int32_t ScoreAttackCheckedUnitId() const { return scoreAttackCheckedUnitId; }

    std::shared_ptr<ClientData::Mission::MissionBase> selectMission;
    // The panel was set up for score attack.
    bool IsScoreAttack = false;
    std::function<void()> onRecievedPresent;

private:
    std::int32_t selectIndex = 0;
    std::int32_t limitationCheckedUnitId = -1;
    std::int32_t scoreAttackCheckedUnitId = -1;
};

}  // namespace Brevant::App::PreGame
