/*
 * Init turns the layout's padding, child size and spacing into one content offset per child, and
 * moves then head for one of those offsets. Drag events only set flags; OnUpdate acts on them,
 * choosing a target after release, advancing the timed move and last clamping the content.
 * CenterOn starts a move that OnUpdate finishes, while CenterOnNoAnim jumps within the call. Until
 * the stops exist, OnUpdate and both calls do nothing.
 */
#include "ui/widgets/CenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutQuery.h"
#include "engine/layout/RowLayout.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void CenterOnChild::Init() {
    if (isInit) {
        return;
    }
    // Without a scroll area, content or children, isInit stays false, so a later Init tries again.
    computeStops();
}

void CenterOnChild::ReInit() {
    isInit = false;
    Init();
}

void CenterOnChild::computeStops() {
    listFStopPos.clear();
    Engine::ScrollArea* area = scrollRect.Get();
    if (!area) {
        return;
    }
    // The scroll area is left without bounds of its own because keepWithinStops sets them, at the
    // outer children's centres.
    area->SetMovement(Engine::ScrollMovement::Unrestricted);
    rectContent = area->Content();
    Engine::LayoutRect* content = rectContent.Get();
    if (!content || content->GetTransform()->ChildCount() == 0) {
        return;
    }
    Engine::Transform* row = content->GetTransform();
    const Engine::LayoutRect* first = row->GetChild(0)->GetSceneObject()->GetComponent<Engine::LayoutRect>();
    if (const auto* across = content->GetComponent<Engine::RowLayout>()) {
        // Only the first child is measured, so a child of another size would shift the real
        // centres away from the stops.
        fItemWidth =
            first ? Engine::LayoutQuery::SizesOf(*first, Engine::LayoutRect::kHorizontal).preferred : 0.0f;
        // A stop is the negated distance from the row's start to a child's centre. With left
        // padding 10, width 100 and spacing 20 the stops are -60, -180 and -300; a column gives
        // the same numbers with a positive sign.
        float stop = -(across->Padding().left + fItemWidth / 2.0f);
        for (int i = 0; i < row->ChildCount(); ++i, stop -= fItemWidth + across->Spacing()) {
            listFStopPos.push_back(stop);
        }
        enumGridType = EnumGridType::Horizon;
    } else if (const auto* down = content->GetComponent<Engine::ColumnLayout>()) {
        fItemWidth =
            first ? Engine::LayoutQuery::SizesOf(*first, Engine::LayoutRect::kVertical).preferred : 0.0f;
        float stop = down->Padding().top + fItemWidth / 2.0f;
        for (int i = 0; i < row->ChildCount(); ++i, stop += fItemWidth + down->Spacing()) {
            listFStopPos.push_back(stop);
        }
        enumGridType = EnumGridType::Vertical;
    }
    isInit = true;
}

float CenterOnChild::axisOffset() const {
    const Engine::Vec2 at = rectContent->AnchoredPosition();
    return enumGridType == EnumGridType::Horizon ? at.x : at.y;
}

void CenterOnChild::setAxisOffset(float offset) {
    Engine::Vec2 at = rectContent->AnchoredPosition();
    (enumGridType == EnumGridType::Horizon ? at.x : at.y) = offset;
    rectContent->SetAnchoredPosition(at);
}

float CenterOnChild::axisVelocity() const {
    const Engine::Vec2 speed = scrollRect->Velocity();
    return enumGridType == EnumGridType::Horizon ? speed.x : speed.y;
}

// Clears only the scrolled axis, so leftover glide does not carry the content off the position
// just set.
void CenterOnChild::stopVelocity() {
    Engine::Vec2 speed = scrollRect->Velocity();
    (enumGridType == EnumGridType::Horizon ? speed.x : speed.y) = 0.0f;
    scrollRect->SetVelocity(speed);
}

float CenterOnChild::dragDistance() const {
    const Engine::Vec2 at = rectContent->AnchoredPosition();
    return enumGridType == EnumGridType::Vertical ? v2TouchStartPos.y - at.y : at.x - v2TouchStartPos.x;
}

void CenterOnChild::OnUpdate() {
    if (!isInit || !scrollRect || !rectContent) {
        return;
    }
    // The order matters: a move chosen here takes its first step in the same frame, and the clamp
    // sees the final position of that frame.
    if (!isTouching && isCheckCenter) {
        checkCenter();
    }
    if (isCenter) {
        advanceMove();
    }
    keepWithinStops();
}

void CenterOnChild::checkCenter() {
    const float distance = dragDistance();
    const float half = fItemWidth / 2.0f;
    const float speed = axisVelocity();
    if (distance > 0.0f) {
        // With children 100 wide, a drag of 30 goes to the previous child at once, while one of 70
        // is left gliding until the speed lies between 0 and fStopScrollVelocity.
        if (distance < half) {
            CenterOn(iTargetNo - 1);
        } else if (speed >= 0.0f && speed <= fStopScrollVelocity) {
            centerOnNearest();
        }
    } else if (distance < 0.0f) {
        if (distance > -half) {
            CenterOn(iTargetNo + 1);
        } else if (speed >= -fStopScrollVelocity && speed <= 0.0f) {
            centerOnNearest();
        }
    }
}

void CenterOnChild::advanceMove() {
    const float elapsed = static_cast<float>(Engine::Time::TimeSinceLevelLoad() - fStartTime);
    // A duration of zero or less gives rate 1, which avoids the division and ends the move on its
    // first step.
    const float rate = fCenterDuration > 0.0f ? std::min(elapsed / fCenterDuration, 1.0f) : 1.0f;
    rectContent->SetAnchoredPosition(Engine::Vec2::Lerp(v2StartPos, v2EndPos, rate));
    if (elapsed < fCenterDuration) {
        return;
    }
    rectContent->SetAnchoredPosition(v2EndPos);
    stopVelocity();
    isCenter = false;
    v2TouchStartPos = rectContent->AnchoredPosition();
    // Called last, when the move's state is already settled, so a handler can start another move
    // from here.
    raiseFinished();
}

void CenterOnChild::keepWithinStops() {
    if (listFStopPos.empty()) {
        return;
    }
    const float offset = axisOffset();
    // Horizontal stops fall from the first child on, vertical ones rise.
    const float low = std::min(listFStopPos.front(), listFStopPos.back());
    const float high = std::max(listFStopPos.front(), listFStopPos.back());
    const float kept = std::clamp(offset, low, high);
    if (kept == offset) {
        return;
    }
    // Being pushed back to the edge also ends a running move and the touch; onFinished is not
    // called for a move ended this way.
    setAxisOffset(kept);
    isCenter = false;
    isTouching = false;
    stopVelocity();
}

void CenterOnChild::centerOnNearest() {
    stopVelocity();
    const float offset = std::fabs(axisOffset());
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < StopCount(); ++i) {
        // Magnitudes are compared, so one loop serves negative row stops and positive column
        // stops. At offset -130 with stops -60, -180 and -300 the distances are 70, 50 and 170, so
        // index 1 wins; a tie keeps the lower index.
        const float distance = std::fabs(offset - std::fabs(listFStopPos[static_cast<std::size_t>(i)]));
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    // With no stops, which happens when the content has neither layout, the content goes back to
    // offset 0 and the target stays as it was.
    if (nearest < 0) {
        startMove(0.0f);
        return;
    }
    target(nearest);
    startMove(listFStopPos[static_cast<std::size_t>(nearest)]);
}

void CenterOnChild::startMove(float stop) {
    stopVelocity();
    isCenter = true;
    // Cleared so that checkCenter does not pick a target again on the following frames and restart
    // the move.
    isCheckCenter = false;
    v2StartPos = rectContent->AnchoredPosition();
    (enumGridType == EnumGridType::Horizon ? v2EndPos.x : v2EndPos.y) = stop;
    fStartTime = Engine::Time::TimeSinceLevelLoad();
}

int CenterOnChild::clampIndex(int index) const {
    // Needs at least one stop, since std::clamp is undefined when the upper bound is below the
    // lower; callers test for an empty list first.
    return std::clamp(index, 0, StopCount() - 1);
}

int CenterOnChild::childIndex(const Engine::Transform* child) const {
    if (!child || !rectContent || child->Parent() != rectContent->GetTransform()) {
        return -1;
    }
    const auto& children = rectContent->GetTransform()->Children();
    // The parent test above guarantees that the search finds the child.
    return static_cast<int>(std::find(children.begin(), children.end(), child) - children.begin());
}

void CenterOnChild::target(int index) {
    iTargetNo = index;
    Engine::Transform* row = rectContent->GetTransform();
    // The stops may outnumber the children if some were removed since Init; the centre object is
    // then null.
    objCenterTarget = index < row->ChildCount() ? row->GetChild(index)->GetSceneObject() : nullptr;
}

void CenterOnChild::CenterOn(int index) {
    if (listFStopPos.empty() || !rectContent || !scrollRect) {
        return;
    }
    // Past the last child the index is clamped, so the move runs to the stop already held and
    // still ends in onFinished.
    target(clampIndex(index));
    startMove(listFStopPos[static_cast<std::size_t>(iTargetNo)]);
}

void CenterOnChild::CenterOn(Engine::Transform* child) {
    const int index = childIndex(child);
    if (index >= 0) {
        CenterOn(index);
    }
}

// The callback runs before this returns, unlike CenterOn, where it comes from a later OnUpdate.
void CenterOnChild::CenterOnNoAnim(int index) {
    if (listFStopPos.empty() || !rectContent || !scrollRect) {
        return;
    }
    target(clampIndex(index));
    setAxisOffset(listFStopPos[static_cast<std::size_t>(iTargetNo)]);
    stopVelocity();
    isCenter = false;
    raiseFinished();
}

void CenterOnChild::CenterOnNoAnim(Engine::Transform* child) {
    const int index = childIndex(child);
    if (index >= 0) {
        CenterOnNoAnim(index);
    }
}

void CenterOnChild::mouseDownStart() {
    // Holds back checkCenter while the finger is down; the position stored here is what
    // dragDistance measures from.
    isTouching = true;
    if (rectContent) {
        v2TouchStartPos = rectContent->AnchoredPosition();
    }
}

void CenterOnChild::mouseDownEnd() {
    isTouching = false;
    // The target is chosen in the next OnUpdate, not here.
    isCheckCenter = true;
}

void CenterOnChild::OnBeginDrag(Engine::PointerEventData&) {
    mouseDownStart();
}

void CenterOnChild::OnEndDrag(Engine::PointerEventData&) {
    mouseDownEnd();
}

void CenterOnChild::raiseFinished() {
    // A copy, so that a handler may set the next one.
    const OnFinished finished = onFinished;
    Extensions::ActionExtension::SafeCall(finished);
}

}  // namespace Brevant::UI
