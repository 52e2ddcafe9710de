#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateMotion.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

class AssetPackage;
class SceneObject;

// An object template written as data (content/PACKAGES.md): its objects, each naming an earlier one
// as its parent, with components of a closed list of kinds. The sprites and materials it names are
// taken from its package when it is read, so instances made after the package has been unloaded still
// draw them. Of the kinds, those the engine has a component for are made: Transform, SpriteRenderer
// (a WorldSprite), MeshRenderer (a QuadRenderer: a unit quad showing its material's main texture, which
// the game may swap), Rigidbody2D (a PhysicsBody), CircleCollider (a CircleShape), BoxCollider (a
// BoxShape), ModelStandIn (a ModelStandIn: the model's materials by name and its poster sprite), and
// StateAnimator, TrackAnimator and ParticleEmitter (TemplateMotion); a Component is one of the game's
// own types, made by the maker the game registered for it
// (TemplateComponents) once the whole tree exists. Image, Text and Button are read and left out until
// the engine has a component that shows them.
class TemplateData {
public:
    // Throws std::invalid_argument when the data does not follow the format or names a sprite or a
    // material that the package does not hold.
    static std::shared_ptr<const TemplateData> Parse(std::span<const std::uint8_t> json,
                                                     const AssetPackage& package);

    // Makes the first object of the data into `root` and the others below it.
    void Build(SceneObject& root) const;

    std::size_t ObjectCount() const { return objects_.size(); }
    // The materials its objects draw with (sprites and particles), inactive ones included, each once, in
    // object order.
    std::vector<std::shared_ptr<Material>> Materials() const;

private:
    struct Placement {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale{1.0f, 1.0f, 1.0f};
    };
    // A sprite, or with mesh a quad that shows its material's main texture, which a game may swap.
    struct SpriteDrawing {
        bool mesh = false;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Material> material;
        Color color = Color::White();
        std::optional<std::string> sortingLayer;
        int sortingOrder = 0;
    };
    struct StandIn {
        std::shared_ptr<Sprite> poster;
        std::vector<std::shared_ptr<Material>> materials;
        std::optional<std::string> sortingLayer;
        int sortingOrder = 0;
    };
    // What the data leaves out keeps the body's own default.
    struct Body {
        std::optional<std::string> bodyType;
        std::optional<float> mass;
        std::optional<float> drag;
        std::optional<float> angularDrag;
        std::optional<float> gravityScale;
        std::optional<bool> fixedRotation;
    };
    struct Circle {
        std::optional<float> radius;
        Vec2 offset;
        bool trigger = false;
    };
    struct Box {
        Vec2 size{1.0f, 1.0f};
        Vec2 offset;
        bool trigger = false;
    };
    struct GameComponent {
        std::string type;
        TemplateFields fields;
    };
    struct Object {
        std::string name;
        int parent = -1;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        std::optional<Placement> placement;
        std::optional<SpriteDrawing> drawing;
        std::optional<StandIn> standIn;
        std::optional<Body> body;
        std::optional<Circle> circle;
        std::optional<Box> box;
        TemplateMotion motion;
        std::vector<GameComponent> components;
    };

    static std::shared_ptr<const TemplateData> parse(std::span<const std::uint8_t> json,
                                                     const AssetPackage& package);
    static void fill(SceneObject& object, const Object& data);
    static void addPhysics(SceneObject& object, const Object& data);
    static void addStandIn(SceneObject& object, const StandIn& data);
    static StandIn readStandIn(const nlohmann::json& component, const AssetPackage& package,
                               const std::string& where);
    // The object a path of names leads to from objects_[from], -1 when there is none.
    int below(int from, const std::string& path) const;
    void checkSubEmitters() const;

    std::vector<Object> objects_;
};

}  // namespace Engine
