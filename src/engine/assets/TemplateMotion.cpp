/*
 * Reads the animator and particle components of an object template from JSON and later puts them
 * on scene objects. Read checks a component strictly and stores the result in the slot for its
 * kind, so mistakes in the data show up while the template is read, not when an instance is made.
 * Add then creates the components from the filled slots, and Bind finishes the links that depend
 * on other objects. Bind has to come after Add on the same object, and after the objects below it
 * have their own components. The parsing helpers share one convention: `where` names the place in
 * the data and starts the message of the exception they throw.
 */
#include "engine/assets/TemplateMotion.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/WholeNumber.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
namespace TemplateMotionParsing {

using Json = nlohmann::json;

// Being [[noreturn]] lets helpers such as range and choice end in a call to it without a return
// value. The exception type matters too: Read catches std::invalid_argument from the graph and
// skeleton parsers and sends it through here, so those faults also carry the place.
[[noreturn]] void refuse(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

// Run before a component's or module's optional fields are read. Without it a misspelled field
// would go unnoticed and its default would be used; with it, "durration" is refused by name. It
// also guarantees that the JSON is an object, which the later contains and value calls build on.
void onlyFields(const Json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    if (!object.is_object()) {
        refuse(where, "an object was expected");
    }
    for (const auto& [name, value] : object.items()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            refuse(where, "no field " + name);
        }
    }
}

// A missing field gives the fallback, but a present one of the wrong type is refused; integer,
// flag and range follow the same rule. Whole numbers are accepted as well, so 2 reads as 2.0f.
float number(const Json& object, const char* name, float fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    if (!object[name].is_number()) {
        refuse(where + "." + name, "a number was expected");
    }
    return object[name].get<float>();
}

int integer(const Json& object, const char* name, int fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    // The JSON library keeps the way a number was written: 3 passes, while 3.0 is held as a
    // floating-point value and refused.
    if (!object[name].is_number_integer()) {
        refuse(where + "." + name, "a whole number was expected");
    }
    return object[name].get<int>();
}

bool flag(const Json& object, const char* name, bool fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    if (!object[name].is_boolean()) {
        refuse(where + "." + name, "true or false was expected");
    }
    return object[name].get<bool>();
}

// Unlike the number and flag readers this has no fallback, so a missing field is refused too.
// Callers with an optional text test contains first.
std::string text(const Json& object, const char* name, const std::string& where) {
    if (!object.contains(name) || !object[name].is_string()) {
        refuse(where + "." + name, "a text was expected");
    }
    return object[name].get<std::string>();
}

// One number, or the two ends [min, max].
ParticleRange range(const Json& object, const char* name, ParticleRange fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    const Json& value = object[name];
    if (value.is_number()) {
        return {value.get<float>()};
    }
    // Exactly two numbers are taken: [1, 3] passes, while [1] or [1, 2, 3] falls through to the
    // refusal below. Their order isn't checked here.
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        return {value[0].get<float>(), value[1].get<float>()};
    }
    refuse(where + "." + name, "a number or two was expected");
}

Color colour(const Json& object, const char* name, const std::string& where) {
    std::optional<Color> parsed = Color::FromHtml(text(object, name, where));
    if (!parsed) {
        refuse(where + "." + name, "not a colour");
    }
    return *parsed;
}

// Turns a text into an enum value by its position in `names`, so the array must list the names in
// the order of the enumerators, whose values must count up from 0. With kTriggers, "Death" is
// found at index 1 and becomes static_cast<Choice>(1). The comparison is case-sensitive, and an
// unknown name is refused, not replaced by the fallback.
template <class Choice, std::size_t Count>
Choice choice(const Json& object, const char* name, Choice fallback, const std::array<std::string_view, Count>& names,
              const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    const std::string value = text(object, name, where);
    for (std::size_t i = 0; i < Count; ++i) {
        if (names[i] == value) {
            return static_cast<Choice>(i);
        }
    }
    refuse(where + "." + name, "no choice is called \"" + value + "\"");
}

// The order of the names in these three arrays carries meaning, because choice casts the index to
// the enum. Reordering an enum or inserting a value into it needs the same change here.
constexpr std::array<std::string_view, 2> kSpaces{"Local", "World"};
constexpr std::array<std::string_view, 5> kShapes{"Point", "Circle", "Cone", "Box", "Edge"};
constexpr std::array<std::string_view, 2> kTriggers{"Birth", "Death"};

// A texture's whole picture by its name, or sprite i of an atlas as "<atlas>/<i>".
KeyframeClip::SpriteLookup spritesOf(const AssetPackage& package) {
    // The lambda holds the package by reference, so it must not be called after the package is
    // gone. Read passes it straight to the FromJson calls while its own package argument is alive.
    // A null result means that the name leads to no sprite.
    return [&package](std::string_view name) -> std::shared_ptr<Sprite> {
        // The last slash splits the name, so an atlas name may contain slashes itself:
        // "ui/coins/3" asks for sprite 3 of "ui/coins". Any name with a slash is treated as an
        // atlas sprite and never tried as a texture.
        const std::size_t slash = name.rfind('/');
        if (slash != std::string_view::npos) {
            const std::optional<std::size_t> index = WholeNumber<std::size_t>(name.substr(slash + 1));
            if (!index) {
                return nullptr;
            }
            std::vector<std::shared_ptr<Sprite>> sprites = package.LoadSprites(name.substr(0, slash));
            // Indices count from 0, so an atlas of 4 sprites answers 0 to 3 and gives null for 4.
            return *index < sprites.size() ? sprites[*index] : nullptr;
        }
        std::shared_ptr<Texture> texture = package.LoadAsset<Texture>(name);
        return texture ? Sprite::Whole(std::move(texture)) : nullptr;
    };
}

// A component that names no material gives null, which Add takes as a sign to leave the emitter's
// material alone. A name the package can't supply is refused instead, so the two cases stay apart.
std::shared_ptr<Material> material(const Json& component, const AssetPackage& package, const std::string& where) {
    if (!component.contains("material")) {
        return nullptr;
    }
    const std::string name = text(component, "material", where);
    std::shared_ptr<Material> found = package.LoadAsset<Material>(name);
    if (!found) {
        refuse(where, "no material " + name + " in the package");
    }
    return found;
}

std::optional<std::string> sortingLayer(const Json& component, const std::string& where) {
    if (!component.contains("sortingLayer")) {
        return std::nullopt;
    }
    return text(component, "sortingLayer", where);
}

MainModule mainModule(const Json& source, const std::string& where) {
    onlyFields(source,
               {"duration", "looping", "startDelay", "startLifetime", "startSpeed", "startSize", "startRotation",
                "startColor", "gravityModifier", "simulationSpace", "simulationSpeed", "maxParticles",
                "playOnAwake", "useUnscaledTime"},
               where);
    // Starting from a default MainModule and passing each member as its own fallback keeps the
    // defaults in one place, the module type. A field left out of the data keeps that value.
    MainModule main;
    main.duration = number(source, "duration", main.duration, where);
    main.looping = flag(source, "looping", main.looping, where);
    main.startDelay = number(source, "startDelay", main.startDelay, where);
    main.startLifetime = range(source, "startLifetime", main.startLifetime, where);
    main.startSpeed = range(source, "startSpeed", main.startSpeed, where);
    main.startSize = range(source, "startSize", main.startSize, where);
    main.startRotation = range(source, "startRotation", main.startRotation, where);
    if (source.contains("startColor")) {
        main.startColor = colour(source, "startColor", where);
    }
    main.gravityModifier = number(source, "gravityModifier", main.gravityModifier, where);
    main.simulationSpace = choice(source, "simulationSpace", main.simulationSpace, kSpaces, where);
    main.simulationSpeed = number(source, "simulationSpeed", main.simulationSpeed, where);
    main.maxParticles = integer(source, "maxParticles", main.maxParticles, where);
    main.playOnAwake = flag(source, "playOnAwake", main.playOnAwake, where);
    main.useUnscaledTime = flag(source, "useUnscaledTime", main.useUnscaledTime, where);
    return main;
}

EmissionModule emissionModule(const Json& source, const std::string& where) {
    onlyFields(source, {"enabled", "rateOverTime", "bursts"}, where);
    EmissionModule emission;
    emission.enabled = flag(source, "enabled", emission.enabled, where);
    emission.rateOverTime = number(source, "rateOverTime", emission.rateOverTime, where);
    // Without a "bursts" field the loop runs over an empty array and the module keeps the bursts
    // it started with. The place given in messages is the same for every burst, so it doesn't tell
    // which one was refused.
    for (const Json& each : source.value("bursts", Json::array())) {
        const std::string at = where + ".bursts";
        onlyFields(each, {"time", "count", "cycles", "interval"}, at);
        ParticleBurst burst;
        burst.time = number(each, "time", burst.time, at);
        burst.count = integer(each, "count", burst.count, at);
        burst.cycles = integer(each, "cycles", burst.cycles, at);
        burst.interval = number(each, "interval", burst.interval, at);
        emission.bursts.push_back(burst);
    }
    return emission;
}

ShapeModule shapeModule(const Json& source, const std::string& where) {
    onlyFields(source, {"enabled", "shape", "radius", "angle", "arc", "boxSize", "emitFromEdge", "randomDirection"},
               where);
    ShapeModule shape;
    shape.enabled = flag(source, "enabled", shape.enabled, where);
    shape.shape = choice(source, "shape", shape.shape, kShapes, where);
    shape.radius = number(source, "radius", shape.radius, where);
    shape.angle = number(source, "angle", shape.angle, where);
    shape.arc = number(source, "arc", shape.arc, where);
    // Read by hand because it is a fixed pair: a single number isn't accepted here, unlike in the
    // fields read by range.
    if (source.contains("boxSize")) {
        const Json& size = source["boxSize"];
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
            refuse(where + ".boxSize", "2 numbers were expected");
        }
        shape.boxSize = {size[0].get<float>(), size[1].get<float>()};
    }
    shape.emitFromEdge = flag(source, "emitFromEdge", shape.emitFromEdge, where);
    shape.randomDirection = flag(source, "randomDirection", shape.randomDirection, where);
    return shape;
}

// The engine's own check of a module, as the emitter would make it when it is set.
void checked(const std::string& fault, const std::string& where) {
    // An empty text is the sign that ModuleFault found nothing wrong.
    if (!fault.empty()) {
        refuse(where, fault);
    }
}

}  // namespace TemplateMotionParsing
}  // namespace

bool TemplateMotion::IsMotionKind(const std::string& kind) {
    return kind == "StateAnimator" || kind == "TrackAnimator" || kind == "ParticleEmitter";
}

// Fills the slot for the component's kind. Each kind has one slot, so reading a second component
// of the same kind replaces the first. The result is stored only after its whole component has
// been read; if something is refused on the way, the slot keeps what it held.
void TemplateMotion::Read(const nlohmann::json& component, const AssetPackage& package, const std::string& where) {
    using namespace TemplateMotionParsing;
    // Reading the kind first also deals with JSON that isn't an object: contains is false for it,
    // so text refuses it.
    const std::string kind = text(component, "kind", where);
    if (kind == "StateAnimator") {
        onlyFields(component, {"kind", "graph", "unscaledTime", "rewindOnActivation"}, where);
        if (!component.contains("graph")) {
            refuse(where, "a state animator has a graph");
        }
        // The graph parser knows nothing of the template around it, so its message is thrown again
        // with the component's place in front.
        try {
            animator_ = Animator{AnimationGraph::FromJson(component["graph"], spritesOf(package)),
                                 flag(component, "unscaledTime", false, where),
                                 flag(component, "rewindOnActivation", false, where)};
        } catch (const std::invalid_argument& e) {
            refuse(where, e.what());
        }
    } else if (kind == "TrackAnimator") {
        onlyFields(component, {"kind", "skeleton", "animation", "loop", "sortingLayer", "sortingOrder"}, where);
        if (!component.contains("skeleton")) {
            refuse(where, "a track animator has a skeleton");
        }
        Figure figure;
        try {
            figure.skeleton = TrackSkeleton::FromJson(component["skeleton"], spritesOf(package));
        } catch (const std::invalid_argument& e) {
            refuse(where, e.what());
        }
        if (component.contains("animation")) {
            figure.animation = text(component, "animation", where);
            // Checked here so that a wrong name stops the template from being read; Add later
            // plays the animation without looking again.
            if (!figure.skeleton->Animation(figure.animation)) {
                refuse(where, "the skeleton has no animation " + figure.animation);
            }
        }
        figure.loop = flag(component, "loop", true, where);
        figure.sortingLayer = sortingLayer(component, where);
        figure.sortingOrder = integer(component, "sortingOrder", 0, where);
        figure_ = std::move(figure);
    } else if (kind == "ParticleEmitter") {
        onlyFields(component,
                   {"kind", "main", "emission", "shape", "subEmitters", "subEmittersEnabled", "material",
                    "sortingLayer", "sortingOrder"},
                   where);
        Emitter emitter;
        // A missing module is read as an empty object. It thus takes the same path as a written
        // one, gets the defaults and still goes through ModuleFault.
        emitter.main = mainModule(component.value("main", Json::object()), where + ".main");
        checked(ModuleFault(emitter.main), where + ".main");
        emitter.emission = emissionModule(component.value("emission", Json::object()), where + ".emission");
        checked(ModuleFault(emitter.emission), where + ".emission");
        emitter.shape = shapeModule(component.value("shape", Json::object()), where + ".shape");
        checked(ModuleFault(emitter.shape), where + ".shape");
        for (const Json& each : component.value("subEmitters", Json::array())) {
            const std::string at = where + ".subEmitters";
            onlyFields(each, {"emitter", "trigger", "count"}, at);
            // Only the path to the other emitter is kept, as text. No scene object exists at this
            // point, so Bind looks the path up for each instance. The trigger defaults to Death
            // and the count to 1.
            SubEmitterLink link{text(each, "emitter", at), choice(each, "trigger", SubEmitterTrigger::Death, kTriggers, at),
                                integer(each, "count", 1, at)};
            // A count of 0 is accepted; only negative ones are refused.
            if (link.count < 0) {
                refuse(at + ".count", "not below 0");
            }
            emitter.subEmitters.push_back(std::move(link));
        }
        emitter.subEmittersEnabled = flag(component, "subEmittersEnabled", true, where);
        emitter.material = material(component, package, where);
        emitter.sortingLayer = sortingLayer(component, where);
        emitter.sortingOrder = integer(component, "sortingOrder", 0, where);
        emitter_ = std::move(emitter);
    } else {
        refuse(where, "not a kind of motion");
    }
}

// Creates the components and sets what depends on this object alone. The state animator's graph
// and the emitter's sub-emitters are left to Bind. Being const, it can run for any number of
// instances from the same data.
void TemplateMotion::Add(SceneObject& object) const {
    if (animator_) {
        auto* animator = object.AddComponent<StateAnimator>();
        animator->SetUnscaledTime(animator_->unscaledTime);
        animator->SetRewindOnActivation(animator_->rewindOnActivation);
    }
    if (figure_) {
        auto* tracks = object.AddComponent<TrackAnimator>();
        tracks->SetSkeleton(figure_->skeleton);
        if (figure_->sortingLayer) {
            tracks->SetSorting(*figure_->sortingLayer, figure_->sortingOrder);
        }
        // An empty name means the data chose no animation, so the tracks get their skeleton but
        // nothing is started on track 0.
        if (!figure_->animation.empty()) {
            tracks->SetAnimation(0, figure_->animation, figure_->loop);
        }
    }
    if (emitter_) {
        auto* emitter = object.AddComponent<Engine::ParticleEmitter>();
        emitter->SetMain(emitter_->main);
        emitter->SetEmission(emitter_->emission);
        emitter->SetShape(emitter_->shape);
        // With no material in the data the setter is skipped, so the component keeps the one it
        // was created with.
        if (emitter_->material) {
            emitter->SetSharedMaterial(emitter_->material);
        }
        if (emitter_->sortingLayer) {
            emitter->SetSortingLayerName(*emitter_->sortingLayer);
        }
        emitter->SetSortingOrder(emitter_->sortingOrder);
    }
}

// Expects Add to have run on the same object: the components it fetches for filled slots are used
// without a null check. Sub-emitter paths are resolved from this object's transform, so the
// objects they name need to exist and have their emitters by now.
void TemplateMotion::Bind(SceneObject& object) const {
    if (animator_) {
        object.GetComponent<StateAnimator>()->SetGraph(animator_->graph);
    }
    if (emitter_) {
        SubEmittersModule module;
        module.enabled = emitter_->subEmittersEnabled;
        for (const SubEmitterLink& link : emitter_->subEmitters) {
            Transform* below = object.GetTransform()->Find(link.path);
            auto* sub = below ? below->GetSceneObject()->GetComponent<Engine::ParticleEmitter>() : nullptr;
            // A path that finds no object, or an object without an emitter, still adds an entry
            // with a null emitter, so the module has as many entries as the data has links.
            module.emitters.push_back({sub, link.trigger, link.count});
        }
        object.GetComponent<Engine::ParticleEmitter>()->SetSubEmitters(module);
    }
}

}  // namespace Engine
