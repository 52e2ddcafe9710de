/*
 * Turns the loosely typed values of a tween's named arguments into the types the tween code works
 * with. The typed reads go through Find for the stored std::any, answer an absent key with an
 * empty result, try the accepted types in turn, and hand whatever matches none of them to Refuse,
 * which throws. Vector also leans on Object to get from a stored pointer to the object whose
 * position it reads. Nothing here changes the table.
 */
#include "engine/tween/TweenTable.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// The map compares with std::less<>, so the string_view is looked up without building a
// std::string. The pointer leads into the map and lasts only as long as the entry does.
const std::any* TweenTable::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Never returns, which is why the typed reads may end on a call to it without a return statement.
void TweenTable::Refuse(std::string_view key, std::string_view expected) const {
    const std::any* value = Find(key);
    throw std::invalid_argument("tween option \"" + std::string(key) + "\" must be " + std::string(expected) +
                                ", not " + (value ? TypeName(value->type()) : std::string("missing")));
}

std::optional<float> TweenTable::Number(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    // any_cast matches the exact stored type and converts nothing, so a long or an unsigned is
    // refused although it is a number.
    if (const float* f = std::any_cast<float>(value)) {
        return *f;
    }
    if (const double* d = std::any_cast<double>(value)) {
        return static_cast<float>(*d);
    }
    if (const int* i = std::any_cast<int>(value)) {
        return static_cast<float>(*i);
    }
    Refuse(key, "a number");
}

std::optional<bool> TweenTable::Bool(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (const bool* b = std::any_cast<bool>(value)) {
        return *b;
    }
    Refuse(key, "true or false");
}

std::optional<std::string> TweenTable::Text(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (const std::string* s = std::any_cast<std::string>(value)) {
        return *s;
    }
    // A string literal put into a std::any is stored as const char*, not as std::string, so both
    // need a case.
    if (const char* const* c = std::any_cast<const char*>(value)) {
        return std::string(*c);
    }
    Refuse(key, "text");
}

SceneObject* TweenTable::Object(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return nullptr;
    }
    // A stored null pointer reads as nullptr, just like a missing key. A pointer stored under a
    // derived component type other than Transform matches none of these cases and is refused.
    if (SceneObject* const* object = std::any_cast<SceneObject*>(value)) {
        return *object;
    }
    if (Transform* const* transform = std::any_cast<Transform*>(value)) {
        return *transform ? (*transform)->GetSceneObject() : nullptr;
    }
    if (Component* const* component = std::any_cast<Component*>(value)) {
        return *component ? (*component)->GetSceneObject() : nullptr;
    }
    Refuse(key, "a scene object or a component");
}

std::optional<Vec3> TweenTable::Vector(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (const Vec3* v = std::any_cast<Vec3>(value)) {
        return *v;
    }
    if (const Vec2* v = std::any_cast<Vec2>(value)) {
        return Vec3{v->x, v->y, 0.0f};
    }
    if (std::any_cast<SceneObject*>(value) || std::any_cast<Transform*>(value)) {
        SceneObject* object = Object(key);
        // Object gives nullptr for a stored null pointer; here that is an error, since there is no
        // position to read.
        if (!object) {
            Refuse(key, "a position, or an object that is there");
        }
        return object->GetTransform()->Position();
    }
    Refuse(key, "a Vec3, a Vec2, a transform or a scene object");
}

std::optional<Color> TweenTable::ColorValue(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (const Color* c = std::any_cast<Color>(value)) {
        return *c;
    }
    Refuse(key, "a colour");
}

std::optional<std::vector<Vec3>> TweenTable::Path(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (const auto* points = std::any_cast<std::vector<Vec3>>(value)) {
        return *points;
    }
    if (const auto* transforms = std::any_cast<std::vector<Transform*>>(value)) {
        std::vector<Vec3> points;
        for (Transform* t : *transforms) {
            // One null transform refuses the whole list; an empty list passes and gives an empty
            // path.
            if (!t) {
                Refuse(key, "a list of transforms that are there");
            }
            points.push_back(t->Position());
        }
        return points;
    }
    Refuse(key, "a list of Vec3 points or of transforms");
}

}  // namespace Engine
