#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
struct PointerEventData;
}

namespace Brevant::Scenes::TeamEdit {

// Tells a tap from a drag on the object it sits on: a press let go within enableTapTime is a tap, unless
// the pointer dragged or left the object in between; every drag step is passed on as it comes.
class DragTapEventSender : public Engine::Component,
                           public Engine::IPointerDown,
                           public Engine::IPointerUp,
                           public Engine::IPointerExit,
                           public Engine::IDrag {
public:
    using TapAction = std::function<void()>;
    using DragAction = std::function<void(const Engine::PointerEventData&)>;

    void Init(TapAction tapAction, DragAction dragAction);

    Engine::Vec2 TouchStartPoint() const { return touchStartPos; }
    bool IsHolding() const { return isHolding; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;

    float enableTapTime = 0.5f;

protected:
    void OnDestroy() override;

private:
    Engine::Vec2 touchStartPos{};
    bool isHolding = false;
    double pressingTimeAcc = 0.0;
    TapAction onTap;
    DragAction onDrag;
};

}  // namespace Brevant::Scenes::TeamEdit
