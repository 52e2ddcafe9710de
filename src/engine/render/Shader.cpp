/*
 * Keeps shaders and global floats by name in the session and runs a shader's effect over a batch's
 * vertices. Apply picks one of three ways to colour the vertices: the custom effect, the plain
 * effect, or the tint by the material's colour. The effects change the vertices in place.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

#include "engine/core/Session.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// The built-in shaders are registered on construction, so Find knows them from the first use. The
// std::less<> comparison allows lookups by string_view without building a string.
struct ShaderLibrary {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, float, std::less<>> globals;

    ShaderLibrary() {
        for (auto [name, blend] :
             {std::pair{"default", BlendMode::Alpha}, std::pair{"additive", BlendMode::Additive},
              std::pair{"multiply", BlendMode::Multiply}}) {
            shaders[name] = std::make_shared<Shader>(name, blend);
        }
    }
};

ShaderLibrary& shaderLibrary() {
    return Session::Current().Get<ShaderLibrary>();
}

// Clamping the factor keeps the result within 0 to 255, and adding 0.5 makes the truncating cast
// round: 255 at 0.5 gives 127.5, stored as 128.
uint8_t multiplyChannel(uint8_t channel, float factor) {
    float value = static_cast<float>(channel) * std::clamp(factor, 0.0f, 1.0f);
    return static_cast<uint8_t>(value + 0.5f);
}

}  // namespace

Shader::Shader(std::string name, BlendMode blend, Effect effect, std::vector<std::string> properties)
    : name_(std::move(name)), blend_(blend), effect_(std::move(effect)), properties_(std::move(properties)) {
    // Every shader declares the colour and main texture properties, even if the caller lists none.
    // A name listed twice makes no difference to Declares.
    properties_.insert(properties_.end(), {Material::kColorProperty, Material::kMainTextureProperty});
}

std::shared_ptr<Shader> Shader::ReadingCustom(std::string name, BlendMode blend, CustomEffect effect,
                                             std::vector<std::string> properties) {
    auto shader = std::make_shared<Shader>(std::move(name), blend, nullptr, std::move(properties));
    // The constructor takes no custom effect, so it is set afterwards, before anyone else can hold
    // the shader.
    shader->customEffect_ = std::move(effect);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = shaderLibrary().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

// Null is ignored. Replacing a name only changes what Find returns from then on; holders of the
// earlier shader's pointer keep it alive.
void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader) {
        std::string name = shader->Name();
        shaderLibrary().shaders[name] = std::move(shader);
    }
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& globals = shaderLibrary().globals;
    // Searches by view first, so a string is built only the first time a name is set; the target
    // size is set again every frame.
    auto it = globals.find(name);
    if (it == globals.end()) {
        globals.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

float Shader::GetGlobalFloat(std::string_view name) {
    const auto& globals = shaderLibrary().globals;
    auto it = globals.find(name);
    return it == globals.end() ? 0.0f : it->second;
}

void Shader::TintByMaterialColor(const Material& material, std::span<Vertex> vertices) {
    Color tint = material.GetColor();
    // Multiplying by white would leave each channel as it was, so the loop is skipped.
    if (tint == Color::White()) {
        return;
    }
    for (Vertex& v : vertices) {
        v.color = {multiplyChannel(v.color.r, tint.r), multiplyChannel(v.color.g, tint.g),
                   multiplyChannel(v.color.b, tint.b), multiplyChannel(v.color.a, tint.a)};
    }
}

bool Shader::Declares(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

void Shader::Apply(const Material& material, std::span<Vertex> vertices) const {
    Apply(material, vertices, {});
}

void Shader::Apply(const Material& material, std::span<Vertex> vertices, std::span<const float> custom) const {
    // The custom effect takes precedence; a shader from ReadingCustom has no plain effect to fall
    // back on.
    if (customEffect_) {
        // Values that do not pair up with the vertices would shade the wrong corners: none is safer.
        customEffect_(material, vertices, custom.size() == vertices.size() ? custom : std::span<const float>{});
    } else if (effect_) {
        effect_(material, vertices);
    } else {
        TintByMaterialColor(material, vertices);
    }
}

}  // namespace Engine
