#pragma once

#include <memory>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class Material;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// Plays four colour curves over a picture of the heads-up display, at real time so that a paused or
// slowed play keeps its glow moving. The colour goes into a copy of the picture's material, so the
// other pictures sharing that material keep theirs.
class UIColorAnimator : public Engine::Component {
public:
    Engine::Curve redCurve;
    Engine::Curve greenCurve;
    Engine::Curve blueCurve;
    Engine::Curve alphaCurve;
    Engine::Ref<Engine::ImageWidget> targetImage;
    std::string propertyName = "_TintColor";

    // The component's SetEnabled switches the per-frame colour on or off.
    const std::shared_ptr<Engine::Material>& TargetMaterial() const { return targetMat; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void takeMaterialCopy();

    std::shared_ptr<Engine::Material> targetMat;
};

}  // namespace Brevant::Scenes::Puzzle
