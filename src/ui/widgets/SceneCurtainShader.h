#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace Brevant::UI {

// The curtain's way of drawing: a circle round the middle of the screen is cut out of it, its radius
// the mask value ("_MaskCutoff", 1 open, 0 closed) times the half diagonal, with a soft rim. The cut
// is made per vertex, so the curtain is drawn as a tiled pattern whose many corners trace the circle.
class SceneCurtainShader {
public:
    static constexpr const char* Name = "SceneCurtain";

    static void Register();
    static void Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices);
};

}  // namespace Brevant::UI
