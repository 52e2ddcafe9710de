#pragma once

#include "engine/core/Ref.h"
#include "engine/widgets/ScrollArea.h"

namespace Brevant::App::PreGame {

class CurveLayout;

// The field's scroll area: once the finger is off and the content has slowed, it eases the content to
// the nearest whole spot pitch.
class FixedScrollRect : public Engine::ScrollArea {
public:
    static constexpr float POWER = 8.0f;
    static constexpr float SKIP_VELOCITY = 200.0f;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    // The content's next x, eased towards the nearest multiple of the pitch over dt seconds.
    static float SnapStep(float x, float pitch, float dt);

    bool IsDrag = false;

protected:
    void OnLateUpdate() override;

private:
    CurveLayout* layout();

    Engine::Ref<CurveLayout> curveLayout;
};

}  // namespace Brevant::App::PreGame
