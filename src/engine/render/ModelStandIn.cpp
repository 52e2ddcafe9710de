/*
 * Finds materials by name and draws the poster sprite at the object's world matrix, leaving the
 * choice of camera to the canvas check.
 */
#include "engine/render/ModelStandIn.h"

#include "engine/render/CanvasPlacement.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Material* ModelStandIn::FindMaterial(std::string_view name) {
    const auto& shared = SharedMaterials();
    for (size_t i = 0; i < shared.size(); ++i) {
        if (shared[i] && shared[i]->Name() == name) {
            return GetMaterials()[i].get();
        }
    }
    return nullptr;
}

bool ModelStandIn::DrawsFor(const Camera* camera) const {
    return DrawsWithItsCanvas(*this, camera);
}

void ModelStandIn::Emit(DrawList& list, const DrawOrder& order) {
    SpriteGeometry geometry{poster_.get(), WorldMatrix()};
    geometry.Emit(list, order, DrawMaterial());
}

}  // namespace Engine
