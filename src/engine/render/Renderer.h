#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

// Something drawn into the world: each camera that sees its object's layer asks it for its triangles
// every frame it is enabled and active. It sorts by its sorting layer and order (or its sorting
// group's) and draws with its materials: the shared ones it was given, until GetMaterial or
// GetMaterials makes copies of its own that later changes go to. A new kind of drawn thing derives from
// it and implements Emit.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The first material; none set means the default material.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of the first material, made on the first call.
    Material* GetMaterial();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    // Where the renderer's triangles sort this frame, with its sorting group if it is in one.
    virtual DrawOrder CurrentDrawOrder() const;
    // Adds the renderer's triangles, in world units, to the list at `order`.
    virtual void Emit(DrawList& list, const DrawOrder& order) = 0;
    // Whether the renderer draws in the view of `camera` (when the camera sees its layer), or, asked
    // with none, in the screen overlay drawn after every camera, where world units are screen pixels.
    // Cameras only, unless a derived renderer says otherwise.
    virtual bool DrawsFor(const Camera* camera) const { return camera != nullptr; }

    // The object's place in the world as a 2D map from its local units.
    Affine2D WorldMatrix() const;

protected:
    // The material to draw with: the first one, or the default.
    const Material* DrawMaterial() const;
    // What a derived renderer does when it starts and stops being drawn.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend class Rendering;

    void OnEnable() final;
    void OnDisable() final;
    void makeOwnCopies();

    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    uint64_t enableSequence_ = 0;
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace Engine
