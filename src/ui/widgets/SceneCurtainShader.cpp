#include "ui/widgets/SceneCurtainShader.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Shader.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI {
namespace {

// The rim's width as a share of the half diagonal.
constexpr float kSoftRim = 0.12f;

}  // namespace

void SceneCurtainShader::Register() {
    Engine::Shader::Register(std::make_shared<Engine::Shader>(
        Name, Engine::BlendMode::Alpha, &SceneCurtainShader::Apply,
        std::vector<std::string>{SceneChange::MaskProperty, SceneChange::TimeProperty,
                                 SceneChange::SpeedYProperty, SceneChange::ScaleProperty,
                                 SceneChange::IconProperties[0], SceneChange::IconProperties[1],
                                 SceneChange::IconProperties[2]}));
}

void SceneCurtainShader::Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices) {
    Engine::Shader::TintByMaterialColor(material, vertices);
    // The vertices stand on the picture drawn, which a scaled window makes another size than the screen.
    const Engine::Vec2 centre{Engine::Shader::GetGlobalFloat(Engine::Shader::TargetWidthProperty) * 0.5f,
                              Engine::Shader::GetGlobalFloat(Engine::Shader::TargetHeightProperty) * 0.5f};
    const float halfDiagonal = std::hypot(centre.x, centre.y);
    if (halfDiagonal <= 0.0f) {
        return;
    }
    // An open mask reaches a rim's width past the corners, so that nothing of the curtain is left.
    const float radius = material.GetFloat(SceneChange::MaskProperty) * halfDiagonal * (1.0f + kSoftRim);
    const float rim = kSoftRim * halfDiagonal;
    for (Engine::Vertex& vertex : vertices) {
        const Engine::Vec2 offset = vertex.position - centre;
        const float covered = std::clamp((std::hypot(offset.x, offset.y) - radius) / rim + 1.0f, 0.0f, 1.0f);
        vertex.color.a = static_cast<uint8_t>(static_cast<float>(vertex.color.a) * covered + 0.5f);
    }
}

}  // namespace Brevant::UI
