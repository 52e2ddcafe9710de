#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::TeamEdit {

// The member being dragged: the member's full figure following the finger, grown with a spring from
// scaleSizeFrom to scaleSizeTo. The first frame the finger is up, or the member panel is open, it lets
// go where the finger last was and is gone.
class UIDraggingMember : public Engine::Component {
public:
    using Member = App::ClientData::Member;
    // The member and the screen point it was let go at.
    using DelegateReleaseDraggingMember = std::function<void(Member& member, Engine::Vec2 screenPoint)>;
    // The depth the picture stands at in front of the page's camera.
    static constexpr float Depth = 10.0f;

    // Without a camera the page is an overlay and screen points are its world points. The start point is
    // not used: the picture follows the finger from this frame. isHeldUp answers whether the member
    // panel holds the drag up.
    void Init(Engine::Camera* camera, Member& member, Engine::Vec2 worldPos2, DelegateReleaseDraggingMember onRelease,
              std::function<bool()> isHeldUp);
    // One frame of the drag; the engine runs it every frame.
    void Step();
    Member* DraggedMember() const { return member; }

    Engine::Ref<UI::UIImageRootObject> image;
    float scaleDuration = 0.4f;
    float scaleSizeFrom = 1.2f;
    float scaleSizeTo = 1.5f;

protected:
    void OnUpdate() override { Step(); }
    void OnDestroy() override;

private:
    void release();

    Member* member = nullptr;
    Engine::Camera* camera_ = nullptr;
    DelegateReleaseDraggingMember eventOnRelease;
    std::function<bool()> heldUp;
    Engine::Vec2 lastPoint{};
    bool released = false;
};

}  // namespace Brevant::Scenes::TeamEdit
