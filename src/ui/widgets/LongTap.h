#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::UI {

// Tells a tap from a long tap: released within fLongTapTime seconds of game time and fLongTapPosDistance
// screen pixels of the press is a tap; held longer within that distance is one long tap and no tap;
// moved farther is neither.
class LongTap : public Engine::Component, public Engine::IPointerDown, public Engine::IPointerUp {
public:
    using Callback = std::function<void()>;

    // The detector on the object, added when there is none, with both callbacks set.
    static LongTap* AddComponent(Engine::SceneObject* object, Callback longTap, Callback tap);
    void Init(Callback longTap, Callback tap);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    float fLongTapTime = 0.5f;
    float fLongTapPosDistance = 15.0f;
    bool isTapStart = false;
    float fTapTimeCalc = 0.0f;
    Engine::Vec3 v3PosTap{1.0f, 1.0f, 1.0f};
    Callback onLongTap;
    Callback onTap;

protected:
    void OnUpdate() override;

private:
    bool nearPress(Engine::Vec2 position) const;
};

}  // namespace Brevant::UI
