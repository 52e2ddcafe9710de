#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class Material;
class SceneObject;
class Transform;

// An object template: a builder that fills a fresh top-level object (named after the template) with
// components and children. Instantiating runs the creation steps of everything it built together,
// after the whole tree exists, in hierarchy order.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    using Materials = std::vector<std::shared_ptr<Material>>;

    // `materials` are the shared materials its renderers draw with, which every instance shares.
    Template(std::string name, Builder builder, Materials materials = {})
        : builder_(std::move(builder)), materials_(std::move(materials)) {
        SetName(std::move(name));
    }

    // Under `parent` with an identity local transform, or at the top level of the active scene.
    SceneObject* Instantiate(Transform* parent = nullptr) const;
    // The same, its root active or not whatever the builder says: an inactive instance runs no creation
    // step until it is made active.
    SceneObject* Instantiate(Transform* parent, bool active) const;

    // The shared materials of every renderer it builds, inactive ones included, each once; a change to
    // one reaches every instance, made before or after.
    const Materials& SharedMaterials() const { return materials_; }

private:
    SceneObject* build(Transform* parent, std::optional<bool> active) const;

    Builder builder_;
    Materials materials_;
};

}  // namespace Engine
