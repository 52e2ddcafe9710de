#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/touch/DragDiscriminator.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "ui/tweeners/UITweenerOutIn.h"

namespace Brevant::Scenes::TeamEdit {

class UIUnitEditModel;
class UITeamEditTeamView;

// The team view's paging: sideways drags summed past enableDragAmount, the arrows and the team icons
// slide the view out, move the model's current team while it is out, and slide it back. Drags and
// arrows wait for a running slide and do nothing in the beginner tutorial.
class UITeamEditTeamController : public Engine::Component {
public:
    static constexpr float DefaultEnableDragAmount = 50.0f;
    // Hears the signed amount the current team moved by, 0 for a redraw without a move.
    using SlideUnit = std::function<void(std::int32_t)>;

    void Init(std::shared_ptr<UIUnitEditModel> model, SlideUnit onSlideUnit) {
        Init(std::move(model), nullptr, nullptr, std::move(onSlideUnit));
    }
    // The view's slots take their long presses and drags from the page.
    void Init(std::shared_ptr<UIUnitEditModel> model, UITeamEditMember::OpenInfo openMemberInfo,
              UITeamEditMember::CreateDragging dragStart, SlideUnit onSlideUnit);

    // A sideways step of a drag over the view, and its end.
    void onDragScrollView(Engine::Vec2 delta);
    void onReleseTouch() { drag.Reset(); }
    // Left shows the team before, right the one after.
    void OnClickArrorwLeft() { tryTweenRight(); }
    void OnClickArrorwRight() { tryTweenLeft(); }
    // The icon of the team at index no, from 0: straight to that team in one slide.
    void OnClickTeamListIcon(std::int32_t no);
    // The page recomputes what follows the shown team without moving.
    void UpdateAll();
    // The editing team drawn again after an edit, with the members' jump when withJump.
    void UpdateMember(bool withJump);
    void EnableSaveBtn(bool b);

    bool IsTweening() const { return tweener && tweener->IsTweening; }

    Engine::Ref<UI::UITweenerOutIn> tweener;
    Engine::Ref<UITeamEditTeamView> view;
    float enableDragAmount = DefaultEnableDragAmount;

protected:
    void OnDestroy() override;

private:
    void tryTweenLeft();
    void tryTweenRight();
    // Slides the view out in the direction, moves the current team by amount while it is out.
    void tween(UI::UITweenerOutIn::Direction direction, std::int32_t amount);
    static bool tutorialRunning();
    // The view shows the editing team and lights its icon.
    void showEditingTeam();

    std::shared_ptr<UIUnitEditModel> logic;
    UI::DragDiscriminator drag{UI::DragDiscriminator::Direction::Horizontal, DefaultEnableDragAmount};
    SlideUnit delegateSlideUnit;
};

}  // namespace Brevant::Scenes::TeamEdit
