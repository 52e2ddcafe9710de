/*
 * Keeps a shader and the values to draw with, giving each material a session-wide number when it
 * is constructed or copied. SetShader and the constructors that choose a shader pass through one
 * fallback, so a null shader becomes the default. Named setters and getters work on maps by name,
 * except that the main colour and main texture names lead to fields of their own.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace Engine {
namespace {

struct MaterialNumbering {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    uint64_t next = 1;
};

struct DefaultMaterial {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    // Making this material asks the session for MaterialNumbering in turn, so the default one
    // takes a number like any other.
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

uint64_t nextMaterialId() {
    return Session::Current().Get<MaterialNumbering>().next++;
}

std::shared_ptr<Shader> shaderOrDefault(std::shared_ptr<Shader> shader) {
    return shader ? std::move(shader) : Shader::Find("default");
}

std::shared_ptr<Shader> shaderNamed(std::string_view name) {
    auto shader = Shader::Find(name);
    if (!shader) {
        Log::Error("No shader is named " + std::string(name) + "; the material draws with the default one");
    }
    return shaderOrDefault(std::move(shader));
}

// The lookup by string_view builds no string, as the maps compare with std::less<>; a string is
// made only for a name not yet stored.
template <class Map, class Value>
void setProperty(Map& map, std::string_view name, Value value) {
    auto it = map.find(name);
    if (it == map.end()) {
        map.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

template <class Map>
typename Map::mapped_type getProperty(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shaderOrDefault(std::move(shader))), id_(nextMaterialId()) {}

Material::Material(std::string_view shaderName) : shader_(shaderNamed(shaderName)), id_(nextMaterialId()) {}

// The number is new, so that a copy is told apart from its original, while shader and textures are
// shared pointers: a change to a texture's pixels shows through both materials.
Material::Material(const Material& other)
    : Asset(other),
      shader_(other.shader_),
      id_(nextMaterialId()),
      color_(other.color_),
      mainTexture_(other.mainTexture_),
      floats_(other.floats_),
      ints_(other.ints_),
      colors_(other.colors_),
      textures_(other.textures_) {}

const std::shared_ptr<Material>& Material::Default() {
    return Session::Current().Get<DefaultMaterial>().material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = shaderOrDefault(std::move(shader));
}

void Material::SetFloat(std::string_view name, float value) {
    setProperty(floats_, name, value);
}

float Material::GetFloat(std::string_view name) const {
    return getProperty(floats_, name);
}

void Material::SetInt(std::string_view name, int value) {
    setProperty(ints_, name, value);
}

int Material::GetInt(std::string_view name) const {
    return getProperty(ints_, name);
}

// The main colour never enters colors_, so this and the overload without a name write one value.
void Material::SetColor(std::string_view name, Color value) {
    if (name == kColorProperty) {
        color_ = value;
    } else {
        setProperty(colors_, name, value);
    }
}

Color Material::GetColor(std::string_view name) const {
    if (name == kColorProperty) {
        return color_;
    }
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    if (name == kMainTextureProperty) {
        mainTexture_ = std::move(value);
    } else {
        setProperty(textures_, name, std::move(value));
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return name == kMainTextureProperty ? mainTexture_ : getProperty(textures_, name);
}

// Each kind has its own map, so one name may hold a float and an integer at once; a further
// texture set to null still counts as set.
bool Material::HasProperty(std::string_view name) const {
    return shader_->Declares(name) || floats_.contains(name) || ints_.contains(name) ||
           colors_.contains(name) || textures_.contains(name);
}

}  // namespace Engine
