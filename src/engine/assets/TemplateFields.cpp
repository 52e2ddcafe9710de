/*
 * Answers typed questions about a component's stored values through the private find, which gives
 * null both for a missing name and for a value of another type. Each getter turns that null into
 * the caller's fallback or an empty list, so reading a field doesn't fail on badly shaped data.
 */
#include "engine/assets/TemplateFields.h"

#include <algorithm>
#include <optional>

namespace Engine {

float TemplateFields::Number(const std::string& name, float fallback) const {
    const float* value = find<float>(name);
    return value ? *value : fallback;
}

bool TemplateFields::Flag(const std::string& name, bool fallback) const {
    const bool* value = find<bool>(name);
    return value ? *value : fallback;
}

std::string TemplateFields::Text(const std::string& name, const std::string& fallback) const {
    const std::string* value = find<std::string>(name);
    return value ? *value : fallback;
}

// The fallback covers two cases: no text under the name, and a text that Color::FromHtml can't
// parse.
Color TemplateFields::Colour(const std::string& name, Color fallback) const {
    const std::string* value = find<std::string>(name);
    if (!value) {
        return fallback;
    }
    return Color::FromHtml(*value).value_or(fallback);
}

// The match is on the exact stored type: a field set as a single float gives an empty list here,
// not a list of one.
std::vector<float> TemplateFields::Numbers(const std::string& name) const {
    const std::vector<float>* value = find<std::vector<float>>(name);
    return value ? *value : std::vector<float>{};
}

TemplateFields::Sprites TemplateFields::SpriteList(const std::string& name) const {
    const Sprites* value = find<Sprites>(name);
    return value ? *value : Sprites{};
}

TemplateFields::Materials TemplateFields::MaterialList(const std::string& name) const {
    const Materials* value = find<Materials>(name);
    return value ? *value : Materials{};
}

TemplateFields::Materials TemplateFields::AllMaterials() const {
    Materials all;
    for (const auto& [name, value] : values_) {
        if (const Materials* materials = std::get_if<Materials>(&value)) {
            for (const std::shared_ptr<Material>& material : *materials) {
                // Null entries are dropped and duplicates are told by pointer: fields holding {a,
                // b} and {b, null, c} give a, b, c.
                if (material && std::find(all.begin(), all.end(), material) == all.end()) {
                    all.push_back(material);
                }
            }
        }
    }
    return all;
}

}  // namespace Engine
