#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Brevant::UI {

class UIEffectCanvas;

// One end of a flight of coins: an emitting portal sends copies of its picture along a bent path to the
// receiving portal of its group, in front of every canvas, and reports the end once every copy has
// arrived or the flight was skipped. Every portal that wakes joins the session's registry, where the
// emitter finds its partner.
class UICoinPortal : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct EmitParameter {
        // Kept for the templates that set it; an emission sends as many copies as it is asked for.
        int EmitLimit = 10;
        float Duration = 1.0f;
        float Delay = 0.0f;
        Engine::Ease MoveEaseType = Engine::Ease::InQuad;
        Engine::Ease ScaleEaseType = Engine::Ease::InQuad;
        Engine::Vec2 Curve;
    };

    UICoinPortal() = default;
    // A flying copy, which never joins the registry.
    explicit UICoinPortal(bool clone) : isClone(clone) {}

    // Without a partner, or on a portal that is not active and enabled, onEnd runs at once.
    void Emit(int count, Action onEnd);
    // Ends a running emission: the copies vanish at once and the end follows within a frame.
    void OnSkip();
    bool IsEffect() const { return isEffect; }
    bool IsClone() const { return isClone; }
    // The end of a copy's flight.
    void OnMoved();

    int GroupNo = 0;
    bool IsEmit = false;
    EmitParameter parameter;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    UICoinPortal* findPortal() const;
    Engine::SceneObject* makeCopy(Engine::Transform* parent) const;
    void startFlight(Engine::SceneObject& copy, const UICoinPortal& partner, int order) const;
    static Engine::Routine emission(Engine::Ref<UICoinPortal> self, Engine::Ref<UICoinPortal> partner,
                                    int count, Engine::Transform* parent, Action completion);

    bool isClone = false;
    bool isEffect = false;
    Action onMoved;
    Action onSkip;
    std::vector<Engine::Ref<Engine::SceneObject>> copies;
};

}  // namespace Brevant::UI
