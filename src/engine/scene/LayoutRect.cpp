/*
 * Works out a rectangle's size and position from its anchors, pivot and size delta, and keeps the
 * transform in step. Most setters store their value and go through geometryChanged, which moves
 * the transform along with the reference point, recomputes the size and calls resized when size or
 * pivot differ. From there the rectangle is queued for the layout pass and its listeners are told.
 * MarkForLayout climbs through the parent groups to find the one rectangle to queue, and the Drive
 * functions are the layout's own way in. The stored placedReference_ ties the transform's position
 * to the anchored position, so the two must be updated together.
 */
#include "engine/scene/LayoutRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/layout/ILayoutController.h"
#include "engine/layout/LayoutPass.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

float component(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void setComponent(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

// The layout pass is given raw pointers through queue(), so the rectangle withdraws itself before
// it goes. The transform's link is cleared only when it points here, which leaves another
// rectangle's link alone.
LayoutRect::~LayoutRect() {
    LayoutPass::Forget(this);
    if (Transform* t = GetTransform(); t && t->rect_ == this) {
        t->rect_ = nullptr;
    }
}

LayoutRect* LayoutRect::Ensure(SceneObject* object) {
    LayoutRect* rect = object->GetTransform()->rect_;
    return rect ? rect : object->AddComponent<LayoutRect>();
}

// Setters test for an unchanged value before calling this. NaN never compares equal, so it always
// gets this far and is refused before it can spread into sizes and positions.
bool LayoutRect::finite(Vec2 v) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) {
        return true;
    }
    Log::Error("A layout rectangle refuses a value that is not a finite number: " + Name());
    return false;
}

// Without a parent rectangle the span is zero, so the size is the size delta alone. With anchors 0
// and 1 across a parent 200 wide the span is 200, and a size delta of -20 gives a width of 180.
Vec2 LayoutRect::anchorSpan() const {
    const LayoutRect* parent = ParentRect();
    Vec2 parentSize = parent ? parent->size_ : Vec2{};
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x, (anchorMax_.y - anchorMin_.y) * parentSize.y};
}

Vec2 LayoutRect::sizeFromAnchors() const {
    return anchorSpan() + sizeDelta_;
}

Vec2 LayoutRect::anchorReference() const {
    const LayoutRect* parent = ParentRect();
    if (!parent) {
        return {};
    }
    Rect area = parent->LocalRect();
    // The point lies between the two anchors at the pivot's fraction. Anchors 0 and 0.5 with pivot
    // 0.5 give 0.25; in a parent 200 wide whose own pivot is 0.5, that is -100 + 0.25 * 200 = -50.
    Vec2 at{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {area.x + at.x * area.width, area.y + at.y * area.height};
}

Vec2 LayoutRect::AnchoredPosition() const {
    Vec3 p = transform_->LocalPosition();
    // Measured from the reference last placed against, not from a fresh one: the parent may have
    // been resized since, and the anchored position must not change until this rectangle is placed
    // again.
    return Vec2{p.x, p.y} - placedReference_;
}

void LayoutRect::moveBy(Vec2 delta) {
    if (delta.x == 0.0f && delta.y == 0.0f) {
        return;
    }
    Vec3 p = transform_->LocalPosition();
    transform_->SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
}

// Everything that moves the reference point or the size keeps the anchored position, so the rectangle
// moves with its anchors and pivot. A setter's call counts as a change even when nothing moved.
void LayoutRect::geometryChanged(Vec2 oldSize, Vec2 oldPivot, bool setterCall) {
    // Moving the transform by the shift of the reference keeps the anchored position: if the
    // reference goes from -50 to -25, the transform moves by 25 and the difference between them
    // stays the same. The new reference must be stored after the move, or the next call would
    // apply the same shift again.
    Vec2 reference = anchorReference();
    moveBy(reference - placedReference_);
    placedReference_ = reference;
    size_ = sizeFromAnchors();
    // The old size arrives by value, so it survives the assignment above. A pivot change counts
    // even at equal size, because LocalRect is laid out around the pivot.
    bool grew = size_ != oldSize || pivot_ != oldPivot;
    if (setterCall || grew) {
        transform_->SetHasChanged(true);
    }
    if (grew) {
        resized();
    }
}

void LayoutRect::resized() {
    needsPlacing_ = true;
    // Laid out by the pass that resized it, when that pass is the one controlling it.
    if (!controllers_.empty()) {
        needsLayout_ = true;
    }
    // Queued here directly because MarkForLayout does nothing while the pass is controlling, and
    // queues nothing when neither this rectangle nor its parent has a suitable controller. The
    // children would then never be placed again.
    queue();
    MarkForLayout();
    for (const auto& c : GetSceneObject()->Components()) {
        if (auto* listener = dynamic_cast<ILayoutRectListener*>(c.get())) {
            listener->OnLayoutRectResized();
        }
    }
}

void LayoutRect::SetAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_ || !finite(anchor)) {
        return;
    }
    anchorMin_ = anchor;
    geometryChanged(size_, pivot_, true);
}

void LayoutRect::SetAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_ || !finite(anchor)) {
        return;
    }
    anchorMax_ = anchor;
    geometryChanged(size_, pivot_, true);
}

void LayoutRect::SetPivot(Vec2 pivot) {
    if (pivot == pivot_ || !finite(pivot)) {
        return;
    }
    // The pivot is overwritten before geometryChanged runs, so the old one has to be handed over
    // for the comparison to notice the change.
    Vec2 old = pivot_;
    pivot_ = pivot;
    geometryChanged(size_, old, true);
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    if (!finite(position)) {
        return;
    }
    Vec2 now = AnchoredPosition();
    if (now == position) {
        return;
    }
    // Size and reference point don't depend on the transform's position, so a plain move is enough
    // and the children keep their places.
    moveBy(position - now);
}

void LayoutRect::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta_ || !finite(delta)) {
        return;
    }
    sizeDelta_ = delta;
    geometryChanged(size_, pivot_, true);
}

// The size delta is split around the pivot: with a delta of 100, pivot 0.5 and anchored position
// 0, the offsets are -50 and 50.
Vec2 LayoutRect::OffsetMin() const {
    return AnchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

Vec2 LayoutRect::OffsetMax() const {
    return AnchoredPosition() + Vec2{sizeDelta_.x * (1.0f - pivot_.x), sizeDelta_.y * (1.0f - pivot_.y)};
}

// The opposite corner's offset stays where it is.
void LayoutRect::SetOffsetMin(Vec2 offset) {
    if (!finite(offset)) {
        return;
    }
    Vec2 change = offset - OffsetMin();
    // Worked out before the size delta changes, since OffsetMin depends on it. From offsets -50
    // and 50 with pivot 0.5, setting the lower one to -30 is a change of 20: the delta becomes 80
    // and the anchored position 10, giving 10 - 40 = -30 and 10 + 40 = 50.
    Vec2 moved = AnchoredPosition() + Vec2{change.x * (1.0f - pivot_.x), change.y * (1.0f - pivot_.y)};
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(moved);
}

void LayoutRect::SetOffsetMax(Vec2 offset) {
    if (!finite(offset)) {
        return;
    }
    Vec2 change = offset - OffsetMax();
    // The mirror of SetOffsetMin: growth at the upper corner shifts the anchored position by the
    // pivot's share, which holds the lower offset still.
    Vec2 moved = AnchoredPosition() + Vec2{change.x * pivot_.x, change.y * pivot_.y};
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(moved);
}

void LayoutRect::SetSize(float width, float height) {
    if (!finite({width, height})) {
        return;
    }
    // The span is taken out because the size adds it back: a width of 200 over a span of 150
    // stores a delta of 50.
    SetSizeDelta(Vec2{width, height} - anchorSpan());
}

// Restates the current size on the other axis as well, so that axis gets a new delta if the
// parent's size has changed since. DriveSizeAlong leaves the other axis's delta as it is.
void LayoutRect::SetSizeAlong(int axis, float size) {
    Vec2 wanted = size_;
    setComponent(wanted, axis, size);
    SetSize(wanted.x, wanted.y);
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
    Rect r = LocalRect();
    const Transform* t = GetTransform();
    return {t->TransformPoint({r.x, r.y, 0.0f}), t->TransformPoint({r.x, r.YMax(), 0.0f}),
            t->TransformPoint({r.XMax(), r.YMax(), 0.0f}), t->TransformPoint({r.XMax(), r.y, 0.0f})};
}

std::optional<Vec2> LayoutRect::ScreenPointToLocal(Vec2 screenPoint, const Camera* camera) const {
    Vec3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        // The points at depth 0 and depth 1 give the line of sight under the screen point. Its
        // length doesn't matter, because the distance below is measured in multiples of it.
        direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin;
    }
    const Transform* t = GetTransform();
    Vec3 normal = t->Rotation() * Vec3{0.0f, 0.0f, 1.0f};
    float facing = dot(normal, direction);
    // A line almost parallel to the plane has no usable crossing, and the division below would
    // blow up.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // Solves for the crossing of line and plane: with the normal along z, the plane at z = 10, the
    // origin at z = 0 and a direction of one unit along z, this is 10. A negative result, a plane
    // behind the origin, is accepted too.
    float along = dot(normal, t->Position() - origin) / facing;
    Vec3 local = t->InverseTransformPoint(origin + direction * along);
    return Vec2{local.x, local.y};
}

bool LayoutRect::Contains(Vec2 screenPoint, const Camera* camera) const {
    std::optional<Vec2> local = ScreenPointToLocal(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

// The layout's own write, done once per rectangle and axis in a pass: the parent is looked at once.
void LayoutRect::DriveAlong(int axis, float inset, float size) {
    const LayoutRect* parent = ParentRect();
    Vec2 parentSize = parent ? parent->size_ : Vec2{};
    Rect area = parent ? parent->LocalRect() : Rect{};
    // Horizontal layout is measured from the left edge, vertical from the top, which is anchor 1
    // because y points up.
    float edge = axis == 0 ? 0.0f : 1.0f;
    Vec3 p = transform_->LocalPosition();
    // Read before the anchors and the reference change, so that the other axis keeps its anchored
    // position while both axes are placed against the parent's current rectangle.
    Vec2 anchored = Vec2{p.x, p.y} - placedReference_;
    setComponent(anchorMin_, axis, edge);
    setComponent(anchorMax_, axis, edge);
    setComponent(sizeDelta_, axis, size);
    float pivot = component(pivot_, axis);
    // Turns an inset from the edge into a pivot position. With inset 10, size 40 and pivot 0.5,
    // the horizontal result is 10 + 20 = 30 and the vertical one -10 - 20 = -30, since vertical
    // insets run downwards.
    setComponent(anchored, axis, axis == 0 ? inset + size * pivot : -inset - size * (1.0f - pivot));
    Vec2 span = anchorMax_ - anchorMin_;
    Vec2 reference{area.x + (anchorMin_.x + span.x * pivot_.x) * area.width,
                   area.y + (anchorMin_.y + span.y * pivot_.y) * area.height};
    if (!parent) {
        reference = {};
    }
    Vec2 place = reference + anchored;
    if (p.x != place.x || p.y != place.y) {
        transform_->SetLocalPosition({place.x, place.y, p.z});
    }
    placedReference_ = reference;
    Vec2 newSize{span.x * parentSize.x + sizeDelta_.x, span.y * parentSize.y + sizeDelta_.y};
    // An unchanged size stops here, so a repeated layout with the same result queues nothing and
    // tells no listener.
    if (newSize != size_) {
        size_ = newSize;
        transform_->SetHasChanged(true);
        resized();
    }
}

void LayoutRect::DriveSizeAlong(int axis, float size) {
    Vec2 delta = sizeDelta_;
    // The anchors stay as they are, so their span is subtracted to make the final size come out at
    // the value asked for.
    setComponent(delta, axis, size - component(anchorSpan(), axis));
    SetSizeDelta(delta);
}

// Keeps the current size, but still fastens both anchors on this axis to the parent's edge, as
// DriveAlong does.
void LayoutRect::DrivePositionAlong(int axis, float inset) {
    DriveAlong(axis, inset, component(size_, axis));
}

void LayoutRect::followParent() {
    // Passing false means the call itself doesn't raise the change flag; here that takes a size
    // that really differs.
    geometryChanged(size_, pivot_, false);
}

// Every group on the way up to the layout root is laid out again, since a child's sizes may have changed
// its own; the pass reaches them from the root, and no other part of the root's tree.
void LayoutRect::MarkForLayout() {
    // Sizes written by a running controller come back here through SetSizeDelta and resized.
    // Ignoring them keeps the pass from marking its own work as new.
    if (LayoutPass::Controlling()) {
        return;
    }
    LayoutRect* root = this;
    bool any = !controllers_.empty();
    needsLayout_ = needsLayout_ || any;
    // The climb ends at the first parent with no controller that lays out children. For a label in
    // a row in a column on a plain panel, the row and the column are marked and only the column is
    // queued.
    while (LayoutRect* parent = root->ParentRect()) {
        const auto& controllers = parent->controllers_;
        if (std::none_of(controllers.begin(), controllers.end(),
                         [](const ILayoutController* c) { return c->LaysOutChildren(); })) {
            break;
        }
        parent->needsLayout_ = true;
        any = true;
        root = parent;
    }
    if (any) {
        root->queue();
    }
}

void LayoutRect::queue() {
    LayoutPass::Queue(this);
}

void LayoutRect::AddLayoutElement(ILayoutElement* element) {
    if (std::find(elements_.begin(), elements_.end(), element) == elements_.end()) {
        elements_.push_back(element);
    }
    // Marked even if the element was already listed, so adding it again still asks for a layout.
    MarkForLayout();
}

void LayoutRect::RemoveLayoutElement(ILayoutElement* element) {
    std::erase(elements_, element);
    MarkForLayout();
}

void LayoutRect::AddLayoutController(ILayoutController* controller) {
    if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end()) {
        controllers_.push_back(controller);
    }
    MarkForLayout();
}

void LayoutRect::RemoveLayoutController(ILayoutController* controller) {
    std::erase(controllers_, controller);
    MarkForLayout();
    // The climb from this rectangle marks only parents that lay out children. Starting again at
    // the parent also marks it when its controllers are of another kind.
    if (LayoutRect* parent = ParentRect()) {
        parent->MarkForLayout();
    }
}

// A rectangle that comes or goes changes its parent's layout; one that comes follows its anchors.
void LayoutRect::OnEnable() {
    followParent();
    if (LayoutRect* parent = ParentRect()) {
        parent->MarkForLayout();
    }
    MarkForLayout();
}

void LayoutRect::OnDisable() {
    if (LayoutRect* parent = ParentRect()) {
        parent->MarkForLayout();
    }
}

// The transform kept its position (and so its place in the world, when asked to); the anchored position
// is now read against the new parent.
void LayoutRect::hierarchyMoved() {
    // Taking the new reference first makes the move inside geometryChanged zero, so the transform
    // stays put and the anchored position changes instead: at local x 30 with a new reference of
    // 10 it becomes 20. The size is then taken from the new parent.
    placedReference_ = anchorReference();
    geometryChanged(size_, pivot_, true);
    if (LayoutRect* parent = ParentRect()) {
        parent->MarkForLayout();
    }
}

void LayoutRect::TransformMoved(Transform* moved, Transform* oldParent) {
    // The moved object no longer hangs below its old parent, so a climb from it would not get
    // there. The old parent is marked even when the moved object has no rectangle.
    if (oldParent && oldParent->rect_) {
        oldParent->rect_->MarkForLayout();
    }
    if (moved->rect_) {
        moved->rect_->hierarchyMoved();
    }
    Canvas::StructureChanged();
}

}  // namespace Engine
