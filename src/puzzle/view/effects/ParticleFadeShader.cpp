/*
 * Registers one fading vertex function under two names, one per blend mode, and applies it by
 * scaling each vertex's alpha. The material tint comes first, so the fades work on the tinted
 * alpha.
 */
#include "puzzle/view/effects/ParticleFadeShader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/Shader.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// Turns a fade into a visible share; the clamp keeps the scaled alpha within a byte.
float visible(float fade) {
    return 1.0f - std::clamp(fade, 0.0f, 1.0f);
}

}  // namespace

void ParticleFadeShader::Register() {
    for (auto [name, blend] : {std::pair{Name, Engine::BlendMode::Alpha},
                               std::pair{AdditiveName, Engine::BlendMode::Additive}}) {
        if (!Engine::Shader::Find(name)) {
            Engine::Shader::Register(Engine::Shader::ReadingCustom(name, blend, &ParticleFadeShader::Apply));
        }
    }
}

void ParticleFadeShader::Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices,
                               std::span<const float> custom) {
    Engine::Shader::TintByMaterialColor(material, vertices);
    const float global = visible(Engine::Shader::GetGlobalFloat(GlobalFade));
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The fades multiply: a global fade of 0.5 and a custom one of 0.5 leave 0.25, so alpha
        // 200 becomes 50. Without custom values only the global fade counts; otherwise there must
        // be one per vertex.
        const float share = global * (custom.empty() ? 1.0f : visible(custom[i]));
        uint8_t& alpha = vertices[i].color.a;
        alpha = static_cast<uint8_t>(std::lround(static_cast<float>(alpha) * share));
    }
}

}  // namespace Brevant::Scenes::Puzzle
