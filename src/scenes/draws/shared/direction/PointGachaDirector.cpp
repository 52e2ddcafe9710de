#include "scenes/draws/shared/direction/PointGachaDirector.h"

#include "engine/render/Material.h"

namespace Brevant::Scenes::Gacha {
namespace {

void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PointGachaDirector::onInitialize() {
    setActive(objGachaPlay, true);
    setActive(objSkip, false);
    switch (Param().directionPatern) {
        case GachaDirectionFactory::DirectionPatern::Rare: showPattern(true); break;
        case GachaDirectionFactory::DirectionPatern::Normal: showPattern(false); break;
    }
}

void PointGachaDirector::showPattern(bool rare) {
    for (const auto& object : objParitcleNormal) setActive(object, !rare);
    for (const auto& object : objParitcleRare) setActive(object, rare);
    auto* renderer = render.Get();
    if (!renderer) return;
    if (auto material = renderer->SharedMaterial()) material->SetTexture(MainTexture, rare ? texRare : texNormal);
}

void PointGachaDirector::onEndLoadAssetBundle() {
    if (auto* machine = animator.Get()) {
        machine->SetEnabled(true);
        machine->SetSpeed(1.0f);
    }
}

void PointGachaDirector::OnClickGacha() {
    if (auto* machine = animator.Get()) {
        machine->SetSpeed(1.0f);
        machine->SetInteger(PlayParameter, TotalPlayCount);
    }
    setActive(objGachaPlay, false);
    setActive(objSkip, true);
    startEndWait();
}

}  // namespace Brevant::Scenes::Gacha
