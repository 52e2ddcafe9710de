/*
 * Runs a team step as a chain of callbacks: slide out, change the current team, call onChange,
 * slide in, call onFinish. Arrow clicks enter through the tween methods and swipes through
 * StartSlide, which adds the sound; both end in step. Where an animation is unset or can't start,
 * the chain goes on at once, so the team still changes.
 */
#include "scenes/pregame/team/TeamEditSlideAreaView.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "scenes/pregame/field/CurveLayout.h"

namespace Brevant::App::PreGame {
namespace {

using AnimType = UI::PopUpAnimeParameter::AnimType;
using Extensions::ActionExtension;

}  // namespace

bool TeamEditSlideAreaView::IsTweenMoving() {
    return UI::PopUpAnimeParameter::IsProgress();
}

void TeamEditSlideAreaView::StartSlide(Direction direction, Action onChange, Action onSlideFinish) {
    using MainPreset = Define::SoundDefine::MainPreset;
    switch (direction) {
        case Direction::Right:
            Core::Manager::SoundManager::PlayPreset(MainPreset::SeSelect);
            TweenRight(std::move(onChange), std::move(onSlideFinish));
            break;
        case Direction::Left:
            Core::Manager::SoundManager::PlayPreset(MainPreset::SeSelect);
            TweenLeft(std::move(onChange), std::move(onSlideFinish));
            break;
        // Any other direction starts nothing and calls neither callback.
        default:
            break;
    }
}

void TeamEditSlideAreaView::TweenLeft(Action onChange, Action onFinish) {
    step(NextGroup, 1, std::move(onChange), std::move(onFinish));
}

void TeamEditSlideAreaView::TweenRight(Action onChange, Action onFinish) {
    step(PreviousGroup, -1, std::move(onChange), std::move(onFinish));
}

// The team changes between the two motions, so the redraw happens after the old team has slid out.
// The callbacks hold a Ref to this view and stop if it is gone.
void TeamEditSlideAreaView::step(int group, int offset, Action onChange, Action onFinish) {
    const Engine::Ref<TeamEditSlideAreaView> self(this);
    const auto slideIn = [self, group, onFinish] {
        if (!self) {
            return;
        }
        const auto anim = self->teamReadyEditAnim;
        if (!anim) {
            ActionExtension::SafeCall(onFinish);
            return;
        }
        // The handler removes itself, so a later end of this animation does not call onFinish
        // again.
        anim->SetOnEnd([anim, onFinish] {
            ActionExtension::SafeCall(onFinish);
            if (anim) {
                anim->SetOnEnd(nullptr);
            }
        });
        if (!anim->StartAnim(AnimType::In, group)) {
            // A template without this motion still finishes its step.
            anim->OnEnd()();
        }
    };
    const auto changed = [self, offset, onChange, slideIn] {
        if (!self) {
            return;
        }
        self->changeTeam(offset);
        ActionExtension::SafeCall(onChange);
        slideIn();
    };
    if (!teamReadyEditAnim) {
        changed();
        return;
    }
    // A step asked for while the area still slides takes over the end of the running motion.
    teamReadyEditAnim->SetOnEnd(changed);
    // Read before StartAnim, which can change what is in progress. If the start fails while a
    // motion is running, that motion's end will call changed; if none is running, nothing would,
    // so it is called directly below.
    const bool running = UI::PopUpAnimeParameter::progress().Contains(teamReadyEditAnim->GetInstanceID());
    if (!teamReadyEditAnim->StartAnim(AnimType::Out, group) && !running) {
        changed();
    }
}

void TeamEditSlideAreaView::changeTeam(int offset) {
    auto& units = Core::Manager::DataManager::Instance().Units;
    const int count = units.Count();
    // An empty list has no team to show and would make the modulo below divide by zero.
    if (count <= 0) {
        return;
    }
    // Adding count keeps the sum from going negative. With 5 teams, index 0 and offset -1 give 4 %
    // 5 = 4, the last; index 4 and offset 1 give 10 % 5 = 0, the first.
    const int index = (units.CurrentIndex() + offset + count) % count;
    units.UpdateCurrentIndex(index);
    // Fetched after the index update, so both redraws get the new team.
    ClientData::Unit& team = units.Current();
    if (challengeUnits) {
        challengeUnits(team);
    }
    if (curveLayout) {
        curveLayout->SetUnitTeamEditView(team);
    }
}

}  // namespace Brevant::App::PreGame
