#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/teams/Unit.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/touch/DragDiscriminator.h"

namespace Brevant::App::PreGame {

class CurveLayout;

// The sliding area of the pre-game team switcher: a step slides the shown team out, makes the
// neighbouring saved team current (and stores its index on the device), redraws it and slides it back
// in. Group 0 of the area's animation is the step to the next team, group 1 the step to the previous.
class TeamEditSlideAreaView : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Direction = UI::DragDiscriminator::ResultDirection;

    static constexpr int NextGroup = 0;
    static constexpr int PreviousGroup = 1;

    // True while a pop-up animation runs anywhere on the screen.
    static bool IsTweenMoving();
    // A recognised swipe: right goes to the previous team, left to the next, each with the select sound.
    void StartSlide(Direction direction, Action onChange, Action onSlideFinish);
    // The next team, the first after the last.
    void TweenLeft(Action onChange, Action onFinish);
    // The previous team, the last before the first.
    void TweenRight(Action onChange, Action onFinish);

    Engine::Ref<UI::PopUpAnimeParameter> teamReadyEditAnim;
    Engine::Ref<CurveLayout> curveLayout;
    // Draws the team on the challenge stage with its event and mission bonus marks.
    std::function<void(ClientData::Unit&)> challengeUnits;

private:
    void step(int group, int offset, Action onChange, Action onFinish);
    void changeTeam(int offset);
};

}  // namespace Brevant::App::PreGame
