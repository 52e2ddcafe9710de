#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

// A shader with the values it draws with: a colour and a main texture, and further float, integer,
// colour and texture properties by name. A copy has every value of the original and is independent of
// it; renderers make one the first time their own material is asked for.
class Material : public Asset {
public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kMainTextureProperty = "_MainTex";

    // A null shader means "default".
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // An unknown name logs an error and takes "default".
    explicit Material(std::string_view shaderName);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // The material every renderer without one of its own draws with, one per session.
    static const std::shared_ptr<Material>& Default();

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);
    // Tells materials apart in a stable way: numbered in the order they were made in the session.
    uint64_t Id() const { return id_; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    // Getters give 0, clear black or none for a property that was never set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    // "_Color" is the main colour.
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    // "_MainTex" is the main texture.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // A property the shader reads or that was set on this material.
    bool HasProperty(std::string_view name) const;

private:
    template <class Value>
    using Properties = std::map<std::string, Value, std::less<>>;

    std::shared_ptr<Shader> shader_;
    uint64_t id_;
    Color color_ = Color::White();
    std::shared_ptr<Texture> mainTexture_;
    Properties<float> floats_;
    Properties<int> ints_;
    Properties<Color> colors_;
    Properties<std::shared_ptr<Texture>> textures_;
};

}  // namespace Engine
