#pragma once

#include <span>

#include "engine/render/Vertex.h"

namespace Engine {
class Material;
}

namespace Brevant::Scenes::Puzzle {

// The way a skill's fading particles are drawn: tinted by the material's colour as the built-in
// shaders are, then faded by the two fades the particle alpha controllers pass on, each 0 for fully
// visible and 1 for gone: the global "_GlobalParticleAlpha" over every such particle, and the
// custom value a particle's vertices carry (its first custom data value, which a single fade writes).
class ParticleFadeShader {
public:
    static constexpr const char* Name = "Puzzle/ParticleFade";
    static constexpr const char* AdditiveName = "Puzzle/ParticleFadeAdditive";
    static constexpr const char* GlobalFade = "_GlobalParticleAlpha";

    // Registers both blends once; a later call keeps the ones registered.
    static void Register();

    static void Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices,
                      std::span<const float> custom);
};

}  // namespace Brevant::Scenes::Puzzle
