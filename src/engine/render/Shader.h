#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

class Material;

// How a drawn colour meets the picture below it.
enum class BlendMode { Opaque, Alpha, Additive, Multiply };

// A named way of drawing the quads of one batch: the blend mode and an effect run on the CPU over the
// batch's vertices (already placed on the screen) before they are drawn, which reads the material's
// properties and the global floats. The engine ships "default" (alpha blending), "additive" and
// "multiply", each tinting by the material's colour; the game registers its own. A shader made by
// ReadingCustom also reads the custom value each vertex of the batch carries (see DrawList).
class Shader {
public:
    using Effect = std::function<void(const Material& material, std::span<Vertex> vertices)>;
    // `custom` holds one value per vertex, or none when no vertex of the batch carries one.
    using CustomEffect =
        std::function<void(const Material& material, std::span<Vertex> vertices, std::span<const float> custom)>;

    // No effect means the built-ins' tint by the material's colour. `properties` are the names the
    // shader reads, which every material of it has.
    Shader(std::string name, BlendMode blend, Effect effect = nullptr,
           std::vector<std::string> properties = {});

    // A shader whose effect reads the vertices' custom values too.
    static std::shared_ptr<Shader> ReadingCustom(std::string name, BlendMode blend, CustomEffect effect,
                                                 std::vector<std::string> properties = {});

    // None when no shader of that name is registered.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Replaces a shader of the same name.
    static void Register(std::shared_ptr<Shader> shader);

    // The size in pixels of the picture being drawn, which the effects' vertices are placed on; the
    // drawing sets them as it starts a frame, since a window may show the screen scaled.
    static constexpr const char* TargetWidthProperty = "_TargetWidth";
    static constexpr const char* TargetHeightProperty = "_TargetHeight";

    // Values every shader's effect may read; 0 until set.
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);

    // Multiplies each vertex colour by the material's colour.
    static void TintByMaterialColor(const Material& material, std::span<Vertex> vertices);

    const std::string& Name() const { return name_; }
    BlendMode Blend() const { return blend_; }
    bool Declares(std::string_view property) const;
    bool ReadsCustom() const { return customEffect_ != nullptr; }
    void Apply(const Material& material, std::span<Vertex> vertices) const;
    // As Apply; a shader that reads no custom values ignores them, and one that does sees none unless
    // there is one per vertex.
    void Apply(const Material& material, std::span<Vertex> vertices, std::span<const float> custom) const;

private:
    std::string name_;
    BlendMode blend_;
    Effect effect_;
    CustomEffect customEffect_;
    std::vector<std::string> properties_;
};

}  // namespace Engine
