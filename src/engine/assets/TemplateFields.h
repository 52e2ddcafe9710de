#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The fields of one of the game's own components in an object template, as the template's data gives
// them: numbers, flags, texts, lists of numbers, and sprites and materials of the template's package. A field
// that is missing, or of another shape than the one asked for, reads as the fallback.
class TemplateFields {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;
    using Materials = std::vector<std::shared_ptr<Material>>;
    using Value = std::variant<float, bool, std::string, std::vector<float>, Sprites, Materials>;

    void Set(const std::string& name, Value value) { values_[name] = std::move(value); }
    bool Has(const std::string& name) const { return values_.contains(name); }

    float Number(const std::string& name, float fallback) const;
    bool Flag(const std::string& name, bool fallback) const;
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    // A text "#rrggbb" or "#rrggbbaa".
    Color Colour(const std::string& name, Color fallback) const;
    std::vector<float> Numbers(const std::string& name) const;
    // One sprite is a list of one.
    Sprites SpriteList(const std::string& name) const;
    // One material is a list of one.
    Materials MaterialList(const std::string& name) const;
    // Every material of every field, each once, so that whoever binds a template's materials again
    // reaches these too.
    Materials AllMaterials() const;

private:
    template <class T>
    const T* find(const std::string& name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::map<std::string, Value> values_;
};

}  // namespace Engine
