/*
 * Moves a dragged picture with the first touch and reports once where it was let go. Init stores
 * the callbacks, starts the growth and runs the first Step; after that each Step either moves the
 * picture or ends the drag through release. The released flag makes that ending final.
 */
#include "scenes/teamedit/shared/UIDraggingMember.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "player/Member.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

bool held(const Engine::Touch& touch) {
    return touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
}

}  // namespace

void UIDraggingMember::Init(Engine::Camera* camera, Member& dragged, Engine::Vec2, DelegateReleaseDraggingMember onRelease,
                            std::function<bool()> isHeldUp) {
    // Only the address is kept, so the member must outlive the drag.
    member = &dragged;
    camera_ = camera;
    eventOnRelease = std::move(onRelease);
    heldUp = std::move(isHeldUp);
    if (image) {
        image->ReplaceTexture(UI::TextureType::SprawlPict, dragged.MemberId());
    }
    GetTransform()->SetLocalScale({scaleSizeFrom, scaleSizeFrom, 1.0f});
    Engine::TweenOptions grow;
    grow.time = scaleDuration;
    grow.ease = Engine::Ease::OutElastic;
    grow.isLocal = true;
    Engine::Tweens::ScaleTo(GetSceneObject(), {scaleSizeTo, scaleSizeTo, 1.0f}, grow);
    // With no touch held, this call already releases, so onRelease can run before Init returns.
    Step();
}

void UIDraggingMember::Step() {
    if (released || !member) {
        return;
    }
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        // Stored before the phase is checked, so a touch ending at (300, 500) is reported there.
        // With no touch at all, the point from the last Step that saw one stands, or (0, 0) if
        // none did.
        lastPoint = {touch.x, touch.y};
        if (held(touch) && !(heldUp && heldUp())) {
            const Engine::Vec3 screen{touch.x, touch.y, Depth};
            GetTransform()->SetPosition(camera_ ? camera_->ScreenToWorldPoint(screen) : screen);
            return;
        }
    }
    release();
}

void UIDraggingMember::release() {
    released = true;
    // Moved to a local because OnDestroy clears eventOnRelease; the callback then survives
    // whenever the destruction takes place.
    DelegateReleaseDraggingMember onRelease = std::move(eventOnRelease);
    eventOnRelease = nullptr;
    Engine::Destroy(GetSceneObject());
    if (onRelease) {
        onRelease(*member, lastPoint);
    }
}

void UIDraggingMember::OnDestroy() {
    eventOnRelease = nullptr;
    heldUp = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
