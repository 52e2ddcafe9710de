/*
 * Draws one member in a cell and turns touches on it into calls to the delegates given to Init.
 * SetMember stores the member, switches the look, starts both picture loads and then fills in the
 * marks and the level; a null member gives the empty look. OnPointerDown and OnUpdate time a long
 * press, while taps and drags arrive through the DragTapEventSender that Init connects. The long
 * press and the drag share v3PosTap, the point they measure from. The cell holds a bare pointer to
 * a member it does not own, so the member has to outlive its time on show.
 */
#include "scenes/teamedit/memberlist/UIMemberElement.h"

#include <cmath>
#include <string>

#include "assets/soundmanager/SoundManager.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

using Core::Manager::DataManager;
using Core::Manager::SoundManager;
using Extensions::ActionExtension;
using UI::SetActiveIfPresent;
using Mode = Define::GameDefine::GameMode;
using Preset = Define::SoundDefine::MainPreset;

namespace {

void setAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        SetActiveIfPresent(object, active);
    }
}

bool panelOpen() {
    return UI::MemberInfomation::UIMemberInfomationController::Current() != nullptr;
}

}  // namespace

void UIMemberElement::Init(App::PreGame::TouchEventSender* touchArea, OpenInfo delegateOpenMemberInfo,
                           CreateDragging delegateCreateDraggingUnit, OpenInfo delegateOpenMemberInfoMust) {
    if (!dragTapEventSender) {
        dragTapEventSender = GetSceneObject()->GetComponent<DragTapEventSender>();
    }
    if (dragTapEventSender) {
        // The callbacks go through this Ref and test it first, so an event that comes once the
        // cell is gone does nothing.
        const Engine::Ref<UIMemberElement> self(this);
        dragTapEventSender->Init(
            [self] {
                if (self) {
                    self->onTap();
                }
            },
            [self](const Engine::PointerEventData& data) {
                if (self) {
                    self->onDragEvent(data);
                }
            });
    }
    touchEventSender = touchArea;
    onOpenMemberInfo = std::move(delegateOpenMemberInfo);
    onDrag = std::move(delegateCreateDraggingUnit);
    onOpenMemberInfoMust = std::move(delegateOpenMemberInfoMust);
    Engine::Transform* transform = GetTransform();
    const Engine::Vec3 at = transform->LocalPosition();
    // Only the depth is reset; the place across and up stays as laid out.
    transform->SetLocalPosition({at.x, at.y, 0.0f});
    isEnableTouch = true;
}

void UIMemberElement::SetMember(const App::PreGame::MemberSort& sort,
                                const std::vector<EventEffect>* activeEventBoosts, Member* shown,
                                bool unitMember, bool isForceHave, std::int32_t position) {
    member = shown;
    isUnitMember = unitMember;
    positionNo = position;
    if (!member) {
        Active(false);
        return;
    }
    // This comes before startLoad because it switches the costume picture on, and startLoad has to
    // hide it again until both pictures are in. The marks are set afterwards for the same reason:
    // hideTargets is switched on as a whole here.
    changeStateMember();
    startLoad();
    SetActiveIfPresent(nodeUnitMember, isUnitMember);
    SetActiveIfPresent(nodeNewIcon, member->IsNew());
    // A member the player lacks stops here, so its level, growth and boosts are never filled in.
    // The loads begun above still run, and the tinted pictures appear when both have ended.
    if (!isForceHave && !DataManager::Instance().MemberList().HasMemberMstId(member->MemberId())) {
        showNotOwned();
        return;
    }
    tint(Engine::Color::White(), Engine::Color::White());
    SetActiveIfPresent(towStepIcon1, false);
    SetActiveIfPresent(towStepIcon2, false);
    if (sliderScore) {
        // Filling the bar without notifying keeps a redraw from looking like a move of the slider
        // to its listeners.
        sliderScore->SetValueWithoutNotify(member->Growth().Ratio());
    }
    SetActiveIfPresent(objLimitBreakIcon,
                       member->Growth().GrowthState() == App::ClientData::GrowthInfo::State::Limit);
    showBoosts(activeEventBoosts);
    showLevel(sort);
}

void UIMemberElement::startLoad() {
    // Both flags are cleared and each callback is set before its picture is requested, so even a
    // load that ended at once would be counted.
    imageLoadEnd = false;
    clothesImageLoadEnd = false;
    SetActiveIfPresent(loadingObject, true);
    SetActiveIfPresent(charaImageRootObj, false);
    SetActiveIfPresent(clothesImageRootObj, false);
    const Engine::Ref<UIMemberElement> self(this);
    if (charaImage) {
        charaImage->SetOnEndLoad([self] {
            if (self) {
                self->imageLoadEnd = true;
                self->onPictureLoaded();
            }
        });
        charaImage->ReplaceTexture(UI::TextureType::SprawlPict, member->MemberId());
    }
    if (clothesImage) {
        clothesImage->SetOnEndLoad([self] {
            if (self) {
                self->clothesImageLoadEnd = true;
                self->onPictureLoaded();
            }
        });
        clothesImage->ReplaceTexture(UI::TextureType::CostumeImage, member->CostumeId());
    }
}

void UIMemberElement::onPictureLoaded() {
    // The loads may end in either order. The first to end finds the other flag still false and
    // returns; the second swaps the loading mark for both pictures together, so a member is not
    // seen without its costume.
    if (!imageLoadEnd || !clothesImageLoadEnd) {
        return;
    }
    SetActiveIfPresent(loadingObject, false);
    SetActiveIfPresent(charaImageRootObj, true);
    SetActiveIfPresent(clothesImageRootObj, true);
}

// Strips the cell down to its two pictures and tints them. Both tint colours start as white, which
// changes nothing, so the grey look depends on the cell having been given other values.
void UIMemberElement::showNotOwned() {
    SetActiveIfPresent(loadingObject, false);
    for (const auto& hidden : {nodeUnitMember, nodeNewIcon, towStepIcon1, towStepIcon2, objLimitBreakIcon,
                               nodeEventBoostSmall, nodeEventBoostLarge, nodeMissionBoost}) {
        SetActiveIfPresent(hidden, false);
    }
    if (sliderScore) {
        sliderScore->GetSceneObject()->SetActive(false);
    }
    if (textLevel) {
        textLevel->SetText("");
    }
    tint(colorNotHavemember, colorNotHaveBg);
}

// SetMember passes white for an owned member, which clears the tint left when the same cell last
// showed one not owned.
void UIMemberElement::tint(Engine::Color memberColor, Engine::Color costumeColor) {
    if (charaImage) {
        charaImage->Image()->SetColor(memberColor);
    }
    if (clothesImage) {
        clothesImage->Image()->SetColor(costumeColor);
    }
}

// The game mode picks which kind of boost is looked for: event boosts from the list passed in, or
// the mission boost from the selected stage. Other modes leave the marks alone.
void UIMemberElement::showBoosts(const std::vector<EventEffect>* activeEventBoosts) {
    auto& data = DataManager::Instance();
    switch (data.GameMode) {
        case Mode::None:
        case Mode::Macaron:
        case Mode::Tower: {
            SetActiveIfPresent(nodeEventBoostSmall, false);
            SetActiveIfPresent(nodeEventBoostLarge, false);
            if (!activeEventBoosts) {
                return;
            }
            constexpr std::int32_t largeIcon = 2;
            for (const EventEffect& boost : *activeEventBoosts) {
                // The first entry that fits wins. For a member at centre skill level 3, an entry
                // asking for level 5 with icon 2 is passed over, and a later one asking for level
                // 1 with icon 1 lights the small mark.
                if (boost.memberId == member->MemberId() &&
                    boost.skillLv <= member->Source()->CenterSkillLevel()) {
                    SetActiveIfPresent(boost.icon == largeIcon ? nodeEventBoostLarge : nodeEventBoostSmall, true);
                    return;
                }
            }
            return;
        }
        case Mode::Mission:
        case Mode::Secret:
        case Mode::Extra: {
            if (data.SellectedStageMstId == App::ClientData::Tutorial::TutorialMissionStageId) {
                return;
            }
            // The stage id's first digits name the costume its mission favours.
            const std::string stage = std::to_string(data.SellectedStageMstId);
            // The ids are compared as text from the left: costume 101 fits stage 10102 but not
            // stage 11012.
            SetActiveIfPresent(nodeMissionBoost, stage.starts_with(std::to_string(member->CostumeId())));
            return;
        }
        default:
            return;
    }
}

void UIMemberElement::showLevel(const App::PreGame::MemberSort& sort) {
    if (!textLevel) {
        return;
    }
    using Sort = App::PreGame::MemberSort::Sort;
    // The text follows the sort, so the cell shows the number the list is ordered by for these two
    // sorts and the plain level for the rest, such as "Lv40".
    switch (sort.CurrentSortType) {
        case Sort::Score:
            textLevel->SetText(std::to_string(member->CurrentScore()));
            return;
        case Sort::ActiveSkillLevel:
            textLevel->SetText("SLv" + std::to_string(member->Source()->CenterSkillLevel()));
            return;
        default:
            textLevel->SetText("Lv" + std::to_string(member->Growth().Level));
            return;
    }
}

void UIMemberElement::SetActiveScoreSlider(bool isActive) {
    if (sliderScore) {
        sliderScore->GetSceneObject()->SetActive(isActive);
    }
}

// True brings back the look of the member already held and does not set one. False drops the
// pointer first, so the emptied cell also stops answering to touch.
void UIMemberElement::Active(bool isActive) {
    if (isActive) {
        changeStateMember();
        return;
    }
    member = nullptr;
    changeStateNone();
}

// Undoes changeStateDragging once a drag is over; the member may have been cleared meanwhile, in
// which case the cell goes to the empty look.
void UIMemberElement::ResetDraggingState() {
    if (member) {
        changeStateMember();
    } else {
        changeStateNone();
    }
}

bool UIMemberElement::isTouchAble() const {
    // The null test has to stay first, as the last term reads the member. Ownership is asked of
    // the player's list, so a member shown as owned through isForceHave still does not answer.
    return member && isEnableTouch && DataManager::Instance().MemberList().HasMemberMstId(member->MemberId());
}

void UIMemberElement::Dispose() {
    Engine::Destroy(GetSceneObject());
}

void UIMemberElement::changeStateMember() {
    setAll(hideTargets, true);
    setAll(hideOnDrag, true);
    SetActiveIfPresent(nodeUnitMember, isUnitMember);
    for (std::size_t i = 0; i < nodeUnitMemberPosition.size(); ++i) {
        // At most one position mark is lit: position 2 of a team member lights index 2, and a
        // member outside the team lights none.
        SetActiveIfPresent(nodeUnitMemberPosition[i], isUnitMember && static_cast<std::int32_t>(i) == positionNo);
    }
    SetActiveIfPresent(clothesImageRootObj, true);
}

void UIMemberElement::changeStateNone() {
    setAll(hideTargets, false);
    SetActiveIfPresent(nodeUnitMember, false);
    setAll(nodeUnitMemberPosition, false);
    SetActiveIfPresent(clothesImageRootObj, false);
}

void UIMemberElement::changeStateDragging() {
    // While the information panel is open the cell keeps its full look.
    if (panelOpen()) {
        return;
    }
    SetActiveIfPresent(clothesImageRootObj, true);
    // The costume picture stays to mark the place, while the parts listed in hideOnDrag go until
    // ResetDraggingState or a new SetMember brings them back.
    setAll(hideOnDrag, false);
    SetActiveIfPresent(nodeUnitMember, false);
}

void UIMemberElement::onTap() {
    if (!isTouchAble() || !onOpenMemberInfo) {
        return;
    }
    SoundManager::PlayPreset(Preset::SeSelect);
    onOpenMemberInfo(member->MemberId());
}

void UIMemberElement::OnPointerDown(Engine::PointerEventData& data) {
    // Noted even on a cell that does not answer to touch, because onDragEvent measures from this
    // point before it asks isTouchAble.
    v3PosTap = data.position;
    isTapStart = true;
    fTapTimeCalc = 0.0f;
}

void UIMemberElement::OnPointerUp(Engine::PointerEventData&) {
    isTapStart = false;
    fTapTimeCalc = 0.0f;
}

void UIMemberElement::OnUpdate() {
    // The clock runs only while a press is down on a cell that answers to touch. With the default
    // 0.6 seconds and frames of 0.25, the third frame reaches 0.75 and goes on.
    if (!isTouchAble() || !isTapStart) {
        return;
    }
    fTapTimeCalc += Engine::Time::DeltaTime();
    if (fTapTimeCalc <= fLongTapTime) {
        return;
    }
    // One press gives at most one long press, held in place or not.
    isTapStart = false;
    if (Engine::Input::TouchCount() == 0) {
        return;
    }
    const Engine::Touch pointer = Engine::Input::GetTouch(0);
    const float dx = pointer.x - v3PosTap.x;
    const float dy = pointer.y - v3PosTap.y;
    // The distance is measured straight from the press. With the default limit of 20, a finger 12
    // across and 16 up is exactly 20 away and still counts as held in place.
    if (std::sqrt(dx * dx + dy * dy) > fLongTapPosDistance) {
        return;
    }
    fTapTimeCalc = 0.0f;
    if (onOpenMemberInfoMust) {
        SoundManager::PlayPreset(Preset::SeSelect);
        onOpenMemberInfoMust(member->MemberId());
    }
}

void UIMemberElement::onDragEvent(const Engine::PointerEventData& data) {
    const Engine::Vec2 d{data.position.x - v3PosTap.x, data.position.y - v3PosTap.y};
    // The default angle is 45 degrees, whose tangent is about 1: a move of 10 across and 12 up
    // takes the member out, while 10 across and 8 up pages the list. A downward move has a
    // negative d.y and pages too. With isDragTypeHorizon off, every drag pages.
    const bool takesOut = isDragTypeHorizon && d.y >= std::fabs(d.x) * std::tan(fDragHorizonAngle);
    if (!takesOut) {
        // The list pages by the step of this drag, as it does for a drag on its own area.
        if (touchEventSender) {
            touchEventSender->Drag(data.delta);
        }
        return;
    }
    // Tested only now, so that a drag begun on an empty or unowned cell can still page the list.
    if (!isTouchAble()) {
        return;
    }
    // Later events of this drag are measured from where the member came out.
    v3PosTap = data.position;
    if (onDrag) {
        const Engine::Vec3 world = GetTransform()->Position();
        onDrag(member, {world.x, world.y});
        changeStateDragging();
    }
}

void UIMemberElement::OnDestroy() {
    // Dropping the delegates also frees whatever they captured.
    onOpenMemberInfo = nullptr;
    onOpenMemberInfoMust = nullptr;
    onDrag = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
