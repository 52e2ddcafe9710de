/*
 * Lays out one page of missions on a fixed set of spots and keeps the focus, team marker, dots and
 * scroll bar in step with the content's x. Init rebuilds the page, and OnLateUpdate then derives
 * the focus from the scroll position each frame. Index is the focused position and charaIndex the
 * marker's, both counted within the page; adding Page * ShowSpotMax makes them absolute. To walk
 * the marker, charaIndex must be set before UnitsMoveAnim, which compares it with the page's
 * missions to choose between a walk and a page turn.
 */
#include "scenes/pregame/field/CurveLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"

namespace Brevant::App::PreGame {
namespace {

using Category = ClientData::Mission::MissionBase::ReceiveCategory;
using Extensions::ActionExtension;

template <class Kind>
std::shared_ptr<Kind> layoutAs(const std::shared_ptr<ClientData::Mission::MissionBase>& mission) {
    // The cast gives an empty pointer when the mission is not of the requested kind; otherwise the
    // result shares ownership with the list's entry.
    return std::dynamic_pointer_cast<Kind>(mission);
}

}  // namespace

// The pitch from one spot to the next: a template 150 wide with spacing 50 gives 200. Zero means
// there is no template, and both updateScrollBar and FixedScrollRect::SnapStep leave their work
// undone for it.
float CurveLayout::GetFieldSpotWidth() const {
    if (!spotTemplate) {
        return 0.0f;
    }
    return spotTemplate->GetOriginSize().x + spacing;
}

// Reads the same coordinate that SetContentX writes: the anchored x when there is a layout rect,
// the local x otherwise. The two must keep the same choice, or tweens would start from the wrong
// place.
float CurveLayout::ContentX() const {
    const Engine::LayoutRect* rect = GetTransform()->GetLayoutRect();
    return rect ? rect->AnchoredPosition().x : GetTransform()->LocalPosition().x;
}

void CurveLayout::SetContentX(float x) {
    if (Engine::LayoutRect* rect = GetTransform()->GetLayoutRect()) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        return;
    }
    Engine::Vec3 at = GetTransform()->LocalPosition();
    at.x = x;
    GetTransform()->SetLocalPosition(at);
}

// The spots are reused from page to page, so they only get their default colour back, while the
// marker is created anew by placeSpot and has to be destroyed here.
void CurveLayout::resetShown() {
    for (MissionFieldSpot* spot : objectList) {
        spot->DefaultColor();
    }
    objectList.clear();
    if (unitsObj) {
        Engine::Destroy(unitsObj->GetSceneObject());
        unitsObj = nullptr;
    }
}

void CurveLayout::Init(std::int32_t index, MissionList missionList) {
    resetShown();
    objectList.reserve(ShowSpotMax);
    // Index 47 gives position 7 on page 2, and focus and marker both start there.
    Index = charaIndex = index % ShowSpotMax;
    Page = index / ShowSpotMax;
    MaxPage = static_cast<std::int32_t>(missionList.size()) / ShowSpotMax;
    missionBaseList = std::move(missionList);
    missionDisplayList.clear();
    // The first mission alone decides the mode for the whole list, and updateDots does nothing in
    // secret mode.
    isSecretMode = !missionBaseList.empty() && missionBaseList.front()->Category() != Category::Stage &&
                   missionBaseList.front()->Category() != Category::Extra;

    std::shared_ptr<MissionBase> lastPlaced;
    for (std::int32_t i = 0; i < ShowSpotMax && i < static_cast<std::int32_t>(missionFildList.size()); ++i) {
        MissionFieldSpot* spot = missionFildList[static_cast<std::size_t>(i)].Get();
        if (!spot) {
            continue;
        }
        // On page 2, position 7 maps to mission 47. Spots beyond the end of the list are hidden
        // and stay out of objectList.
        const std::size_t absolute = static_cast<std::size_t>(Page * ShowSpotMax + i);
        if (absolute >= missionBaseList.size()) {
            spot->SetActive(false);
            continue;
        }
        lastPlaced = missionBaseList[absolute];
        placeSpot(spot, i, lastPlaced);
    }
    if (lastPlaced && (lastPlaced->Category() == Category::Stage || lastPlaced->Category() == Category::Extra)) {
        // Dots are paired by order in objectList, and the shorter of the two lists ends the
        // pairing.
        for (std::size_t k = 0; k < objectList.size() && k < lineObjectList.size(); ++k) {
            objectList[k]->DotList = {lineObjectList[k]};
        }
    }
    if (!objectList.empty()) {
        const Engine::Vec2 size = objectList.front()->GetOriginSize();
        // Twenty spots 150 wide with spacing 50 and the default paddings give 200 + 4000 + 200 =
        // 4400.
        const float width = paddingLeft + (size.x + spacing) * static_cast<float>(objectList.size()) + paddingRight;
        if (Engine::LayoutRect* rect = GetTransform()->GetLayoutRect()) {
            rect->SetSizeDelta({width, size.y});
        }
        if (scrollBarView) {
            scrollBarView->SetStageSideNum(objectList.front()->Index + Page * ShowSpotMax + 1,
                                           objectList.back()->Index + Page * ShowSpotMax + 1);
        }
    }
    if (lineGroup) {
        lineGroup->SetActive(false);
    }
    // Forgetting what was last written makes the next late update set the effect of every spot it
    // reaches and go through the dots again, since the reused spots may still show the previous
    // page's state.
    focusShown.assign(objectList.size(), kUnknown);
    dotsShownFor.reset();
}

void CurveLayout::placeSpot(MissionFieldSpot* spot, std::int32_t position,
                            const std::shared_ptr<MissionBase>& mission) {
    // The mission is appended here and the spot at the end, so entry k of missionDisplayList
    // belongs to entry k of objectList.
    missionDisplayList.push_back(mission);
    spot->SetActive(true);
    spot->Init(this, position, spacing);
    // Only this position creates a marker. If its spot is absent or hidden, unitsObj stays null,
    // which is why the other methods test it.
    if (position == charaIndex) {
        unitsObj = spot->CreateUnits();
        markStripPosition(position);
    }
    spot->CharaPointActivity(position == charaIndex);
    switch (mission->Category()) {
        case Category::Stage:
            spot->SetMission(layoutAs<ClientData::Mission::MusicMission>(mission));
            break;
        case Category::Extra:
            spot->SetMission(layoutAs<ClientData::Mission::ExMission>(mission));
            break;
        case Category::Secret:
            spot->SetMission(layoutAs<ClientData::Mission::SecretMission>(mission));
            break;
        default:
            break;
    }
    if (scrollBarView) {
        scrollBarView->SetScrollPoint(position, mission->IsComplete(), true);
    }
    objectList.push_back(spot);
}

void CurveLayout::markStripPosition(std::int32_t position) {
    if (scrollBarView) {
        scrollBarView->SetPositionIcon(position);
    }
}

// The content moves left as the position grows, so the target x is negative. From Index 3,
// moveIndex 27 becomes position 7: the scroll ends at -7 pitches after 4 * 0.1 = 0.4 s. Index
// itself is not set here; updateFocus advances it as the content passes the spots.
void CurveLayout::MoveIndex(std::int32_t moveIndex, std::function<void()> finish) {
    finishMoveIndex = std::move(finish);
    const std::int32_t m = moveIndex % ShowSpotMax;
    const float pitch = objectList.empty() ? GetFieldSpotWidth() : objectList.front()->GetSizeX();
    Engine::TweenOptions options;
    options.time = static_cast<float>(std::abs(Index - m)) * pointResetTime;
    options.ease = Engine::Ease::Linear;
    options.onComplete = [this] { ActionExtension::SafeCall(finishMoveIndex); };
    moveTween = Engine::Tweens::Value(
        GetSceneObject(), ContentX(), -static_cast<float>(m) * pitch, [this](float x) { SetContentX(x); },
        std::move(options));
}

// Changes only the number and the strip icon; the marker object moves in UnitsMoveAnim. The index
// is not reduced to the page, so 20 on a full page makes that call turn the page.
void CurveLayout::MoveCharaIndex(std::int32_t index) {
    charaIndex = index;
    markStripPosition(index);
}

void CurveLayout::UnitsMoveAnim(std::function<void()> finish, bool isMoveScroll) {
    if (charaIndex < static_cast<std::int32_t>(missionDisplayList.size())) {
        walkOnPage(std::move(finish), isMoveScroll);
    } else {
        walkToNextPage(std::move(finish));
    }
}

void CurveLayout::walkOnPage(std::function<void()> finish, bool isMoveScroll) {
    // A marker with nowhere to go stays, but the caller still gets its turn back.
    if (charaIndex < 0 || !unitsObj) {
        ActionExtension::SafeCall(finish);
        return;
    }
    // The callbacks hold a Ref and test it before use because the layout can be destroyed while
    // the animation plays. In that case the outer callback returns without running finish.
    Engine::Ref<CurveLayout> self(this);
    unitsObj->PlayOut([self, finish = std::move(finish), isMoveScroll]() mutable {
        if (!self) {
            return;
        }
        CurveLayout& layout = *self;
        const auto position = static_cast<std::size_t>(layout.charaIndex);
        if (layout.scrollBarView) {
            layout.scrollBarView->SetScrollPoint(layout.charaIndex, layout.missionDisplayList[position]->IsComplete(),
                                                 true);
        }
        if (layout.unitsPoint && layout.unitsObj) {
            // The marker leaves its old spot's hierarchy for unitsPoint; OnAnimEndTransform later
            // hands it to the spot at charaIndex.
            layout.unitsObj->GetTransform()->SetParent(layout.unitsPoint.Get(), true);
        }
        if (isMoveScroll) {
            Engine::TweenOptions options;
            options.time = UnitScrollSeconds;
            options.ease = Engine::Ease::Linear;
            const float pitch = layout.GetFieldSpotWidth();
            layout.moveTween = Engine::Tweens::Value(
                layout.GetSceneObject(), layout.ContentX(), -static_cast<float>(layout.charaIndex) * pitch,
                [self](float x) {
                    if (self) {
                        self->SetContentX(x);
                    }
                },
                std::move(options));
        }
        layout.unitsObj->PlayIn([self, finish = std::move(finish)] {
            ActionExtension::SafeCall(finish);
            // Tested after finish has run, since the caller's code may have destroyed the layout.
            if (self) {
                self->markStripPosition(self->charaIndex);
            }
        });
    });
}

void CurveLayout::walkToNextPage(std::function<void()> finish) {
    if (Page >= MaxPage || !unitsObj) {
        ActionExtension::SafeCall(finish);
        return;
    }
    // A charaIndex past the last spot would count every spot as behind the marker, so the dots are
    // held until the new page is laid out.
    dotUpdate = false;
    Engine::Ref<CurveLayout> self(this);
    unitsObj->PlayOut([self, finish = std::move(finish)]() mutable {
        if (!self) {
            return;
        }
        CurveLayout& layout = *self;
        layout.dotUpdate = true;
        // From page 0 this lays out index 20: page 1, position 0. The list goes in as a copy
        // because Init takes it by value and moves it back into the same member.
        layout.Init((layout.Page + 1) * ShowSpotMax, layout.missionBaseList);
        layout.SetContentX(0.0f);
        // Index and Page already belong to the new page, so the listener gets the absolute index,
        // 20 after the first turn.
        ActionExtension::SafeCall(layout.OnChangeIndex, layout.Index + layout.Page * ShowSpotMax);
        // Init has replaced the marker, so the pointer must be tested again before the new one is
        // scaled and played in.
        if (!layout.unitsObj) {
            ActionExtension::SafeCall(finish);
            return;
        }
        layout.unitsObj->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
        layout.unitsObj->PlayIn([finish = std::move(finish)] { ActionExtension::SafeCall(finish); });
    });
}

void CurveLayout::OnAnimEndTransform() {
    MissionFieldSpot* spot = shownAt(charaIndex);
    if (!spot) {
        return;
    }
    spot->CharaPointActivity(true);
    spot->SetHierarchyUnits(unitsObj.Get());
}

// Searches by the spot's own Index rather than by list position, because Init skips empty
// references and the two can then differ. Returns null when no shown spot matches.
MissionFieldSpot* CurveLayout::shownAt(std::int32_t position) const {
    for (MissionFieldSpot* spot : objectList) {
        if (spot->Index == position) {
            return spot;
        }
    }
    return nullptr;
}

// Returns the position so that the caller can hand the same one to ShowClearText later, whatever
// the focus is by then.
std::int32_t CurveLayout::HideClearText() {
    if (MissionFieldSpot* spot = shownAt(Index)) {
        spot->ActivityClearIcon(false);
    }
    return Index;
}

void CurveLayout::ShowClearText(std::int32_t index) {
    if (MissionFieldSpot* spot = shownAt(index)) {
        spot->ActivityClearIcon(true);
    }
}

bool CurveLayout::IsChallengeable(std::int32_t spotIndex) const {
    if (spotIndex >= static_cast<std::int32_t>(objectList.size())) {
        return false;
    }
    const MissionFieldSpot* spot = shownAt(spotIndex);
    return spot && spot->IsChallengeable();
}

bool CurveLayout::IsComplete(std::int32_t spotIndex) const {
    if (spotIndex >= static_cast<std::int32_t>(objectList.size())) {
        return false;
    }
    const MissionFieldSpot* spot = shownAt(spotIndex);
    return spot && spot->IsComplete();
}

void CurveLayout::SetUnitTeamEditView(const ClientData::Unit& team) {
    if (unitsObj) {
        unitsObj->SetTeam(team);
    }
}

void CurveLayout::SetActiveUnit(bool isActive) {
    if (unitsObj) {
        unitsObj->GetSceneObject()->SetActive(isActive);
    }
}

// The scroll bar is updated before updateFocus may step Index, so it works with the focus as it
// stood at the start of the pass. Dots follow the focus because the OnChangeIndex listener may
// move the marker.
void CurveLayout::OnLateUpdate() {
    updateScrollBar();
    updateFocus();
    updateDots();
    if (OnChangeContent) {
        OnChangeContent({ContentX(), 0.0f});
    }
}

void CurveLayout::updateScrollBar() {
    if (!scrollBar || objectList.empty()) {
        return;
    }
    const std::int32_t count = static_cast<std::int32_t>(objectList.size());
    const std::int32_t n = scrollHideObjectCount;
    const float w = GetFieldSpotWidth();
    const float x = ContentX();
    if (w <= 0.0f || n <= 0) {
        return;
    }
    const float span = w * static_cast<float>(n);
    // Near the start the handle grows with the scroll: with n = 2 its size is 0 at x = 0, 0.055
    // after one pitch and 0.11 after two.
    if (Index <= n) {
        scrollBar->SetValueWithoutNotify(0.0f);
        scrollBar->SetHandleSize(std::min(scrollBarSizeMax, std::fabs(scrollBarSizeMax * std::min(x, 0.0f) / span)));
    } else if (Index < count - 1 - n) {
        scrollBar->SetHandleSize(scrollBarSizeMax);
    } else {
        scrollBar->SetValueWithoutNotify(1.0f);
        // Near the end it shrinks again: with 20 spots and n = 2, one pitch before the last spot
        // leaves 1/2 * 0.1 = 0.05, and the last spot leaves 0.
        const float left = (static_cast<float>(count - 1) * w - std::fabs(x)) / span * 0.1f;
        scrollBar->SetHandleSize(std::min(scrollBarSizeMax, std::max(0.0f, left)));
    }
    // The value runs over the stretch between the two end zones: 20 spots and n = 2 give 19 - 4 =
    // 15 pitches, so it is 0 at -2 pitches and 1 at -17. With five spots that stretch would be
    // zero, so half a pitch is the divisor instead. This write replaces the value set in the
    // branches above.
    const float d = count - 1 == 2 * n ? w * 0.5f : static_cast<float>(count - 1) * w - 2.0f * span;
    if (d != 0.0f) {
        scrollBar->SetValueWithoutNotify(std::fabs(std::min(x + span, 0.0f) / d));
    }
}

void CurveLayout::updateFocus() {
    const float x = ContentX();
    if (focusShown.size() != objectList.size()) {
        focusShown.assign(objectList.size(), kUnknown);
    }
    for (std::size_t k = 0; k < objectList.size(); ++k) {
        MissionFieldSpot* spot = objectList[k];
        const bool focused = spot->Index == Index;
        // Stored values are 0 or 1, so kUnknown (-1) differs from both and forces a first write.
        if (focusShown[k] != static_cast<std::int8_t>(focused)) {
            spot->ShowEffect(focused);
            focusShown[k] = static_cast<std::int8_t>(focused);
        }
        if (focused || !spot->CheckSelect(x)) {
            continue;
        }
        // One step at a time: with the focus on 3 and spot 6 selected, Index becomes 4 and later
        // frames carry on. The effects follow in the next pass. Returning at once also keeps the
        // loop off objectList, which the listener may have rebuilt.
        Index += spot->Index > Index ? 1 : -1;
        ActionExtension::SafeCall(OnChangeIndex, Index + Page * ShowSpotMax);
        return;
    }
}

void CurveLayout::updateDots() {
    // The dots depend only on charaIndex, so one pass per marker position is enough. With the
    // marker on 3, the dots of spots 0 to 2 show.
    if (isSecretMode || !dotUpdate || dotsShownFor == charaIndex) {
        return;
    }
    dotsShownFor = charaIndex;
    for (MissionFieldSpot* spot : objectList) {
        const bool behind = spot->Index < charaIndex;
        for (const auto& handle : spot->DotList) {
            Engine::SceneObject* dot = handle.Get();
            if (dot && dot->ActiveSelf() != behind) {
                dot->SetActive(behind);
            }
        }
    }
}

// Drops the callbacks together with whatever they captured.
void CurveLayout::OnDestroy() {
    OnChangeIndex = nullptr;
    OnChangeContent = nullptr;
    finishMoveIndex = nullptr;
}

}  // namespace Brevant::App::PreGame
