#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class SceneObject;
class Transform;

// An object template: a builder that fills a fresh top-level object (named after the template) with
// components and children. Instantiating runs the creation steps of everything it built together,
// after the whole tree exists, in hierarchy order.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder builder) : builder_(std::move(builder)) { SetName(std::move(name)); }

    // Under `parent` with an identity local transform, or at the top level of the active scene.
    SceneObject* Instantiate(Transform* parent = nullptr) const;
    // The same, its root active or not whatever the builder says: an inactive instance runs no creation
    // step until it is made active.
    SceneObject* Instantiate(Transform* parent, bool active) const;

private:
    SceneObject* build(Transform* parent, std::optional<bool> active) const;

    Builder builder_;
};

}  // namespace Engine
