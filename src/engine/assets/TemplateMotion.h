#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/TrackSkeleton.h"
#include "engine/particles/ParticleModules.h"
#include "engine/render/Material.h"

namespace Engine {

class AssetPackage;
class SceneObject;

// What moves on one object of an object template (content/PACKAGES.md): a StateAnimator with its
// graph, a TrackAnimator with its figure and the animation its first track starts with, and a
// ParticleEmitter with its modules and the emitters below it that it drives as sub-emitters. The
// graph's and the figure's sprites are named as the package holds them: a texture's name for the
// whole picture, or "<atlas>/<index>" for one sprite of an atlas.
class TemplateMotion {
public:
    // A sub-emitter names an object below the emitter's own by its path.
    struct SubEmitterLink {
        std::string path;
        SubEmitterTrigger trigger = SubEmitterTrigger::Death;
        int count = 1;
    };
    struct Animator {
        std::shared_ptr<const AnimationGraph> graph;
        bool unscaledTime = false;
        bool rewindOnActivation = false;
    };
    struct Figure {
        std::shared_ptr<const TrackSkeleton> skeleton;
        std::string animation;
        bool loop = true;
        std::optional<std::string> sortingLayer;
        int sortingOrder = 0;
    };
    struct Emitter {
        MainModule main;
        EmissionModule emission;
        ShapeModule shape;
        std::vector<SubEmitterLink> subEmitters;
        bool subEmittersEnabled = true;
        std::shared_ptr<Material> material;
        std::optional<std::string> sortingLayer;
        int sortingOrder = 0;
    };

    // Whether the kind is one of the three; a component of another kind is not read here.
    static bool IsMotionKind(const std::string& kind);
    // Reads a component of one of the three kinds. Throws std::invalid_argument naming `where` when it
    // does not follow the format or names what the package does not hold.
    void Read(const nlohmann::json& component, const AssetPackage& package, const std::string& where);

    // The components, made as the object is made.
    void Add(SceneObject& object) const;
    // Once the whole tree exists: the graph binds the object's children, and the sub-emitters are
    // found below it (an object the template lacks was refused when it was read).
    void Bind(SceneObject& object) const;

    const std::optional<Emitter>& ParticleEmitter() const { return emitter_; }

private:
    std::optional<Animator> animator_;
    std::optional<Figure> figure_;
    std::optional<Emitter> emitter_;
};

}  // namespace Engine
