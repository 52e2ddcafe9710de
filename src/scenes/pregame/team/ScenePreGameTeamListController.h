#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/teams/Units.h"
#include "scenes/pregame/team/TeamEditSlideAreaView.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "ui/touch/DragDiscriminator.h"

namespace Brevant::App::PreGame {

class UIPreGameController;

// The pre-game team switcher: the arrows and a horizontal swipe over its area step through the saved
// teams. It keeps no team of its own: the current entry of the player's team list is the team every
// part of the pre-game reads, and each step re-runs the mission panel's check of it.
class ScenePreGameTeamListController : public Engine::Component {
public:
    // The swipe distance of the switcher unless its template says otherwise.
    static constexpr float DefaultEnableDragAmount = 50.0f;

    void Init();
    // The list is not read: the team list is the data manager's.
    void SetUI(const ClientData::Units& listUnit);
    // The left arrow shows the previous team, the right arrow the next.
    void OnClickArrowLeft();
    void OnClickArrowRight();
    void onDragScrollView(Engine::Vec2 delta);
    void onReleseTouch();
    // The score-attack panel for score attack, the member-limitation warning otherwise.
    void setLimitationUnit();

    Engine::Ref<UIPreGameController> uiPreGameController;
    Engine::Ref<TeamEditSlideAreaView> teamEditSliderView;
    Engine::Ref<TouchEventSender> touchEventSender;
    float enableDragAmount = DefaultEnableDragAmount;
    UI::DragDiscriminator model{UI::DragDiscriminator::Direction::Horizontal, DefaultEnableDragAmount};

private:
    TeamEditSlideAreaView::Action limitationRefresh();
};

}  // namespace Brevant::App::PreGame
