#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TrackAnimator.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Gacha {

// The small characters the wheel machine's figure carries: each of its two wears a picture chosen at
// random, chosen again whenever the figure's animation signals it. The figure's own materials are left
// as they are: the pictures go on copies, which the two parts draw with in their place.
class PasteliaKibboContainer : public Engine::Component {
public:
    static constexpr const char* KibboChangeEventName = "KomaImageChange";

    std::vector<std::shared_ptr<Engine::Texture>> kibboTextures;
    Engine::Ref<Engine::TrackAnimator> targetSkeleton;
    std::shared_ptr<Engine::Material> targetMaterialA;
    std::shared_ptr<Engine::Material> targetMaterialB;
    // The figure's parts that wear the two materials.
    std::string targetPartA;
    std::string targetPartB;
    // Where the pictures are drawn from; the engine's source when none.
    Engine::RandomGenerator* pictureSource = nullptr;

    const std::shared_ptr<Engine::Material>& ReplacedMaterialA() const { return replacedMaterialA_; }
    const std::shared_ptr<Engine::Material>& ReplacedMaterialB() const { return replacedMaterialB_; }

protected:
    // Waits, frame by frame, for the figure to be built.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void attach(Engine::TrackAnimator& figure);
    void choosePictures();
    std::shared_ptr<Engine::Texture> anyPicture() const;

    std::shared_ptr<Engine::Material> replacedMaterialA_;
    std::shared_ptr<Engine::Material> replacedMaterialB_;
    bool attached_ = false;
    Engine::Signal<int, Engine::AnimationEvent>::ListenerId listener_ = 0;
};

}  // namespace Brevant::Scenes::Gacha
