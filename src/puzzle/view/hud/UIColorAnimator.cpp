/*
 * Gives the target picture a material of its own and writes a colour into it at each update,
 * evaluated from the curves at the real-time clock. On destruction the picture lets go of that
 * material.
 */
#include "puzzle/view/hud/UIColorAnimator.h"

#include "engine/render/Material.h"
#include "engine/ui/ImageWidget.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

void UIColorAnimator::OnStart() {
    takeMaterialCopy();
}

void UIColorAnimator::takeMaterialCopy() {
    Engine::ImageWidget* image = targetImage.Get();
    if (targetMat || !image) {
        return;
    }
    const std::shared_ptr<Engine::Material> shared = image->SharedMaterial();
    targetMat = shared ? std::make_shared<Engine::Material>(*shared) : std::make_shared<Engine::Material>();
    image->SetSharedMaterial(targetMat);
}

void UIColorAnimator::OnUpdate() {
    // Tried again here because the picture may be assigned after OnStart; once a copy exists the
    // call returns at once.
    takeMaterialCopy();
    if (!targetMat) {
        return;
    }
    const auto now = static_cast<float>(FrameTime::Current().realtime);
    targetMat->SetColor(propertyName, Engine::Color{redCurve.Evaluate(now), greenCurve.Evaluate(now),
                                                    blueCurve.Evaluate(now), alphaCurve.Evaluate(now)});
}

void UIColorAnimator::OnDestroy() {
    // A material that other code has put on the picture since then is left in place.
    if (Engine::ImageWidget* image = targetImage.Get(); image && image->SharedMaterial() == targetMat) {
        image->SetSharedMaterial(nullptr);
    }
    targetMat.reset();
}

}  // namespace Brevant::Scenes::Puzzle
