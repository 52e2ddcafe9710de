#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "scenes/teamedit/memberlist/UIMemberElement.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"

namespace Engine {
class SliderWidget;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

class UIMemberScrollListView;

// The member list below an edited team: pages of member cells turned by swipe, arrows or slider, the
// filter-and-sort popup, the all/owned and mission-filter switches, and a member dragged out of a cell.
// Filter and sort are stored as soon as they change.
class UIMemberScrollListController : public Engine::Component {
public:
    static constexpr std::int32_t GroupSize = 10;
    static constexpr float DefaultEnableDragAmount = 50.0f;

    // missionFilter: the mission's member limitation as a filter, none outside a mission.
    void Init(std::shared_ptr<App::ClientData::Prefs::MemberFilter> missionFilter,
              UIMemberElement::OpenInfo delegateOpenMemberInfo,
              UIMemberElement::CreateDragging delegateCreateDraggingUnit,
              UIMemberElement::OpenInfo delegateOpenMemberInfoMust);
    void SetDragDiscriminator(UI::DragDiscriminator::Direction direction);
    const std::vector<App::ClientData::Member*>& CurrentMembers() const { return model->CurrentMembers(); }
    std::vector<UIMemberScrollListModel::Pair> CurrentPageMembers() const { return model->CreateCurrentPage(); }
    bool IsDraggingChara() const { return isDraggingChara; }
    void SetIsDraggingChara(bool dragging) { isDraggingChara = dragging; }
    void EnableTouch(bool isEnable);
    // The team itself is marked, not a copy.
    void SetUnit(App::ClientData::Unit* unit, bool isSwap);
    void ScrollListRedraw();
    void ResetMemberDraggingState(const App::ClientData::Member& member);
    void SwapMember(std::uint32_t indexA, std::uint32_t indexB);
    void RemoveMember(const App::ClientData::Member& member);

    void OnClickArrorwLeft() { tryTween(-1); }
    void OnClickArrorwRight() { tryTween(1); }
    void OnChangeScroll(float value);
    void OnClickFilter();
    void OnClickOnlyHadMember(bool isAll);
    void OnClickMissionFilter();

    UIMemberScrollListModel* Model() const { return model.get(); }
    // True while the list moves its own slider or runs a page turn.
    bool IsOtherScrolling() const { return isOtherScrolling; }

    Engine::Ref<UIMemberScrollListView> view;
    Engine::Ref<App::PreGame::TouchEventSender> touchEventSender;
    float enableDragAmount = DefaultEnableDragAmount;
    Engine::Ref<Engine::SliderWidget> sliderScroll;

protected:
    void OnDestroy() override;

private:
    void onDrag(Engine::Vec2 delta);
    void tryTween(std::int32_t direction);
    void slideTo(std::int32_t direction, std::int32_t target);
    void onFilter(App::ClientData::Prefs::MemberFilter* memberFilter);
    void setSlider();
    static bool tutorialRunning();

    std::unique_ptr<UIMemberScrollListModel> model;
    bool isOtherScrolling = false;
    bool isDraggingChara = false;
    Engine::Signal<Engine::Vec2>::ListenerId dragListener = 0;
    Engine::Signal<>::ListenerId dragEndListener = 0;
    Engine::Signal<float>::ListenerId sliderListener = 0;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
