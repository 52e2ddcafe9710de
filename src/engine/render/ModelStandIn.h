#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Stands where the game places a 3D model: it keeps the model's materials, which the game looks up by
// name and changes as it would the model's, and draws a poster sprite of the model with the first of
// them. Placed under a canvas, as on a page of the screen, it draws where that canvas draws.
class ModelStandIn : public Renderer {
public:
    const std::shared_ptr<Sprite>& Poster() const { return poster_; }
    void SetPoster(std::shared_ptr<Sprite> poster) { poster_ = std::move(poster); }

    // The stand-in's own copy of the material of that name, or none.
    Material* FindMaterial(std::string_view name);

    void Emit(DrawList& list, const DrawOrder& order) override;
    bool DrawsFor(const Camera* camera) const override;

private:
    std::shared_ptr<Sprite> poster_;
};

}  // namespace Engine
