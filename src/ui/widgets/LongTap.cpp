/*
 * Follows one press and settles it as a tap, a long tap or neither. The press stores its position
 * and clears the clock, updates add frame time, and the release asks for a tap if nothing was
 * settled before. isTapStart marks a press still open; the update past the limit and the release
 * both clear it.
 */
#include "ui/widgets/LongTap.h"

#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {
namespace {

// Where the pointer is now: the first touch, else the mouse.
Engine::Vec2 pointerNow() {
    if (Engine::Input::TouchCount() > 0) {
        Engine::Touch touch = Engine::Input::GetTouch(0);
        return {touch.x, touch.y};
    }
    return {Engine::Input::MouseX(), Engine::Input::MouseY()};
}

}  // namespace

LongTap* LongTap::AddComponent(Engine::SceneObject* object, Callback longTap, Callback tap) {
    // A detector already on the object is used again, so a second call replaces the callbacks.
    auto* detector = object->GetComponent<LongTap>();
    if (!detector) {
        detector = object->AddComponent<LongTap>();
    }
    detector->Init(std::move(longTap), std::move(tap));
    return detector;
}

void LongTap::Init(Callback longTap, Callback tap) {
    onLongTap = std::move(longTap);
    onTap = std::move(tap);
}

void LongTap::OnPointerDown(Engine::PointerEventData& data) {
    v3PosTap = {data.position.x, data.position.y, 0.0f};
    isTapStart = true;
    fTapTimeCalc = 0.0f;
}

void LongTap::OnUpdate() {
    if (!isTapStart) {
        return;
    }
    fTapTimeCalc += Engine::Time::DeltaTime();
    // Exactly 0.5 seconds is not yet long. The distance is looked at only once the limit is
    // passed, so a pointer that strayed and came back still counts.
    if (fTapTimeCalc <= fLongTapTime) {
        return;
    }
    if (nearPress(pointerNow())) {
        Extensions::ActionExtension::SafeCall(onLongTap);
        fTapTimeCalc = 0.0f;
    }
    isTapStart = false;
}

void LongTap::OnPointerUp(Engine::PointerEventData& data) {
    if (isTapStart && nearPress(data.position)) {
        Extensions::ActionExtension::SafeCall(onTap);
    }
    isTapStart = false;
    fTapTimeCalc = 0.0f;
}

bool LongTap::nearPress(Engine::Vec2 position) const {
    float dx = position.x - v3PosTap.x;
    float dy = position.y - v3PosTap.y;
    // Squares are compared, which needs no root: 9 across and 12 down give 225, equal to 15
    // squared, and still count as near.
    return dx * dx + dy * dy <= fLongTapPosDistance * fLongTapPosDistance;
}

}  // namespace Brevant::UI
