#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Brevant::UI {

// Touch feedback over a screen: a burst where the first finger comes down and a trail that follows it,
// fading out fOffTime seconds after the finger lifts.
class UITouchEffect : public Engine::Component {
public:
    void SetActiveTouchEffect(bool active) { isEffectActive = active; }
    bool IsPlaying() const { return isPlaying; }
    Engine::SceneObject* Burst() const { return burst.Get(); }
    Engine::SceneObject* Trail() const { return trail.Get(); }

    std::shared_ptr<Engine::Template> burstTemplate;
    std::shared_ptr<Engine::Template> trailTemplate;
    Engine::Ref<Engine::Transform> transGrid;
    // Without a camera the pointer is placed by its share of the screen.
    Engine::Ref<Engine::Camera> cameraThis;
    Engine::Ref<Engine::LayoutRect> rectCanvas;
    float fOffTime = 1.0f;
    bool isEffectActive = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void press(Engine::Vec2 pointer);
    void release();
    void cancelStop();
    void place(Engine::SceneObject& effect, Engine::Vec2 pointer) const;
    static Engine::Routine stopTrailAfter(Engine::Ref<UITouchEffect> effect);

    float rectWidth = 0.0f;
    float rectHeight = 0.0f;
    Engine::Ref<Engine::SceneObject> burst;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> burstParticles;
    Engine::Ref<Engine::SceneObject> trail;
    bool isPlaying = false;
    Engine::RoutineHandle pendingStop;
};

}  // namespace Brevant::UI
