#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

// Named tween arguments, as the game's hash tables carry them: a key for each option given, its value
// of any type. The typed reads accept the types a value of that option may have (a number as float,
// double or int; a position as Vec3, Vec2 or the Transform or SceneObject whose position it is) and
// refuse any other with std::invalid_argument naming the key; a missing key reads as nothing.
class TweenTable {
public:
    TweenTable() = default;
    TweenTable(std::initializer_list<std::pair<const std::string, std::any>> values) : values_(values) {}

    void Set(const std::string& key, std::any value) { values_[key] = std::move(value); }
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The value as given, none when missing.
    const std::any* Find(std::string_view key) const;

    std::optional<float> Number(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<Vec3> Vector(std::string_view key) const;
    std::optional<Color> ColorValue(std::string_view key) const;
    // A SceneObject, or the object of a Transform or other component.
    SceneObject* Object(std::string_view key) const;
    // Points as Vec3 values or as the positions of transforms, read now.
    std::optional<std::vector<Vec3>> Path(std::string_view key) const;

    template <class Function>
    std::optional<Function> Callable(std::string_view key) const {
        const std::any* value = Find(key);
        if (!value) {
            return std::nullopt;
        }
        if (const Function* function = std::any_cast<Function>(value)) {
            return *function;
        }
        return std::nullopt;
    }

    // The error for a key whose value is of none of the types `expected` names.
    [[noreturn]] void Refuse(std::string_view key, std::string_view expected) const;

private:
    std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace Engine
