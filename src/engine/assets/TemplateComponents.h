#pragma once

#include <functional>
#include <string>

#include "engine/assets/TemplateFields.h"

namespace Engine {

class SceneObject;

// The game's own component types that object templates may name, each with the maker that adds one to
// an object from the template's fields. A template that names a type not registered when it is read is
// refused, so a game registers its types before it opens the packages that use them. Held by the
// session.
class TemplateComponents {
public:
    // Runs once the template's whole tree exists, so that it may look up the object's children.
    using Maker = std::function<void(SceneObject& object, const TemplateFields& fields)>;

    // A second registration of a type replaces the first.
    static void Register(const std::string& type, Maker maker);
    static bool IsRegistered(const std::string& type);
    // None for a type not registered.
    static const Maker* Find(const std::string& type);
};

}  // namespace Engine
