/*
 * Keeps a renderer's material slots and works out where it sorts. A flag beside each slot tells
 * whether its material is this renderer's own copy, and both lists change size together. Enabling
 * lists the renderer with Rendering, which then asks for CurrentDrawOrder and Emit in each view
 * that draws it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() || !materials_.front() ? Material::Default() : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.resize(1);
        ownCopy_.resize(1);
    }
    materials_.front() = std::move(material);
    ownCopy_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

Material* Renderer::GetMaterial() {
    if (materials_.empty()) {
        // Creates one empty slot, so that makeOwnCopies has something to fill and front() is
        // valid.
        SetSharedMaterial(nullptr);
    }
    makeOwnCopies();
    return materials_.front().get();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    makeOwnCopies();
    return materials_;
}

// An empty slot receives a copy of the default material, never the shared default itself. Slots
// already copied are skipped, so earlier changes survive later calls.
void Renderer::makeOwnCopies() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!ownCopy_[i]) {
            const std::shared_ptr<Material>& original = materials_[i] ? materials_[i] : Material::Default();
            materials_[i] = std::make_shared<Material>(*original);
            ownCopy_[i] = true;
        }
    }
}

const Material* Renderer::DrawMaterial() const {
    return materials_.empty() || !materials_.front() ? Material::Default().get() : materials_.front().get();
}

DrawOrder Renderer::CurrentDrawOrder() const {
    int rank = SortingLayers::Rank(sortingLayer_);
    DrawOrder order{rank, sortingOrder_, 0, rank, sortingOrder_, enableSequence_, 0};
    if (const SortingGroup* group =
            Rendering::AnySortingGroup() ? SortingGroup::OutermostOver(GetTransform()) : nullptr) {
        // Only the leading fields take the group's place: a renderer at order 5 in a group at
        // order 2 gets order 2 and keeps 5 in the later field.
        order.layerRank = SortingLayers::Rank(group->SortingLayerName());
        order.order = group->SortingOrder();
        order.group = static_cast<uint32_t>(group->GetInstanceID());
    }
    return order;
}

Affine2D Renderer::WorldMatrix() const {
    return GetTransform()->PlaneMatrix();
}

void Renderer::OnEnable() {
    Rendering::Add(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Rendering::Remove(this);
    OnRendererDisable();
}

}  // namespace Engine
