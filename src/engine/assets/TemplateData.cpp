/*
 * Reads an object template from JSON into a flat list of records and builds scene objects from
 * that list. Parse checks the format, fetches the sprites and materials from the package, and
 * throws std::invalid_argument on what it refuses. In the list a parent stands before its
 * children, an order that both Build and the path lookup in `below` rely on. Build gives the first
 * record to the root it is handed and creates an object for each other record. It then goes over
 * the finished tree for motion, game components and inactive objects, in that order.
 */
#include "engine/assets/TemplateData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ModelStandIn.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
namespace TemplateDataParsing {

using Json = nlohmann::json;

// The common way out for a template that breaks the format. `where` leads to the spot, as in
// "object 2 Rigidbody2D.bodyType: not a body type of the format". Being noreturn, it may end a
// function that has a value to return.
[[noreturn]] void refuse(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

float number(const Json& value, const std::string& where) {
    // Tested first because get<float> would also convert a boolean, to 0 or 1.
    if (!value.is_number()) {
        refuse(where, "a number was expected");
    }
    return value.get<float>();
}

template <std::size_t Count>
std::array<float, Count> numbers(const Json& value, const std::string& where) {
    // The length must match exactly: neither missing nor surplus numbers are tolerated.
    if (!value.is_array() || value.size() != Count) {
        refuse(where, std::to_string(Count) + " numbers were expected");
    }
    std::array<float, Count> out{};
    for (std::size_t i = 0; i < Count; ++i) {
        out[i] = number(value[i], where);
    }
    return out;
}

Vec3 vector3(const Json& component, const char* field, Vec3 fallback, const std::string& where) {
    // Asked before the lookup, since operator[] on a const Json must not be given a missing key. A
    // null is present and so gets refused as no list, whereas `field` takes null for missing.
    if (!component.contains(field)) {
        return fallback;
    }
    auto [x, y, z] = numbers<3>(component[field], where + "." + field);
    return {x, y, z};
}

// Reads an optional value: missing or null gives the fallback, a value that cannot be converted is
// refused. The library converts between numbers and booleans without complaint, so 2.7 read as an
// int gives 2; a text where a number belongs is refused.
template <class T>
T field(const Json& object, const char* name, T fallback, const std::string& where) {
    if (!object.contains(name) || object[name].is_null()) {
        return fallback;
    }
    try {
        return object[name].get<T>();
    } catch (const Json::exception&) {
        refuse(where + "." + name, "a value of another type");
    }
}

Color color(const Json& component, const std::string& where) {
    if (!component.contains("color")) {
        return Color::White();
    }
    std::optional<Color> parsed = Color::FromHtml(field<std::string>(component, "color", "", where));
    if (!parsed) {
        refuse(where + ".color", "not a colour");
    }
    return *parsed;
}

// Finds the sprite a reference names: one of an atlas by index, or else a whole texture. When both
// keys are present the atlas wins.
std::shared_ptr<Sprite> sprite(const Json& reference, const AssetPackage& package, const std::string& where) {
    if (!reference.is_object()) {
        refuse(where, "a sprite names a texture or an atlas");
    }
    if (reference.contains("atlas")) {
        std::string atlas = field<std::string>(reference, "atlas", "", where);
        std::vector<std::shared_ptr<Sprite>> sprites = package.LoadSprites(atlas);
        auto index = field<std::size_t>(reference, "index", 0, where);
        // An atlas of 4 sprites takes 0 to 3. A negative index turns into a huge unsigned number
        // and is refused here too, as is any index when the list is empty.
        if (index >= sprites.size()) {
            refuse(where, "atlas " + atlas + " has no sprite " + std::to_string(index));
        }
        return sprites[index];
    }
    std::string texture = field<std::string>(reference, "texture", "", where);
    std::shared_ptr<Texture> found = package.LoadAsset<Texture>(texture);
    if (!found) {
        refuse(where, "no texture " + texture + " in the package");
    }
    return Sprite::Whole(std::move(found));
}

// None when the component names no material, which the caller may accept (a sprite) or refuse (a
// mesh). A name that the package lacks is refused at once.
std::shared_ptr<Material> material(const Json& component, const AssetPackage& package,
                                   const std::string& where) {
    if (!component.contains("material")) {
        return nullptr;
    }
    std::string name = field<std::string>(component, "material", "", where);
    std::shared_ptr<Material> found = package.LoadAsset<Material>(name);
    if (!found) {
        refuse(where, "no material " + name + " in the package");
    }
    return found;
}

// For lists whose items are bare names, where `material` reads the name from a key of an object.
std::shared_ptr<Material> namedMaterial(const Json& name, const AssetPackage& package, const std::string& where) {
    if (!name.is_string()) {
        refuse(where, "a material is named by a text");
    }
    std::shared_ptr<Material> found = package.LoadAsset<Material>(name.get<std::string>());
    if (!found) {
        refuse(where, "no material " + name.get<std::string>() + " in the package");
    }
    return found;
}

// Keeps "not given" apart from a given value, so that addPhysics can leave the body's own setting
// alone where the template is silent.
template <class T>
std::optional<T> optionalField(const Json& object, const char* name, const std::string& where) {
    if (!object.contains(name) || object[name].is_null()) {
        return std::nullopt;
    }
    // The fallback T{} is not reached, as missing and null have returned above; this call adds the
    // conversion and its refusal.
    return field<T>(object, name, T{}, where);
}

Vec2 vector2(const Json& component, const char* field, Vec2 fallback, const std::string& where) {
    if (!component.contains(field)) {
        return fallback;
    }
    auto [x, y] = numbers<2>(component[field], where + "." + field);
    return {x, y};
}

bool isSprite(const Json& value) {
    return value.is_object() && (value.contains("texture") || value.contains("atlas"));
}

bool isMaterial(const Json& value) {
    return value.is_object() && value.contains("material");
}

// A game component's field by the shape of its value; sprites are taken from the package now.
TemplateFields::Value fieldValue(const Json& value, const AssetPackage& package, const std::string& where) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Tested before isMaterial, so an object with both a texture and a material is read as a
    // sprite. A single sprite or material is stored as a list of one, which gives the maker the
    // same type as a longer list.
    if (isSprite(value)) {
        return TemplateFields::Sprites{sprite(value, package, where)};
    }
    if (isMaterial(value)) {
        return TemplateFields::Materials{material(value, package, where)};
    }
    // The first item decides what kind of list this is, and the others have to follow it.
    if (value.is_array() && !value.empty() && isMaterial(value.front())) {
        TemplateFields::Materials materials;
        for (const Json& each : value) {
            if (!isMaterial(each)) {
                refuse(where, "a list of materials holds only materials");
            }
            materials.push_back(material(each, package, where));
        }
        return materials;
    }
    if (value.is_array() && !value.empty() && isSprite(value.front())) {
        TemplateFields::Sprites sprites;
        for (const Json& each : value) {
            sprites.push_back(sprite(each, package, where));
        }
        return sprites;
    }
    if (value.is_array()) {
        // Numbers are what remains. An empty list ends up here too, since it has no first item to
        // tell its kind, and becomes an empty list of numbers.
        std::vector<float> list;
        for (const Json& each : value) {
            list.push_back(number(each, where));
        }
        return list;
    }
    // Reached by null and by objects with none of the known keys.
    refuse(where,
           "a field is a number, a flag, a text, a sprite, a material or a list of numbers, sprites or "
           "materials");
}

// Collects what a game component's maker will read. Names are taken as they come, since this code
// does not know which ones a maker uses; a component without "fields" gets an empty set.
TemplateFields gameFields(const Json& component, const AssetPackage& package, const std::string& where) {
    TemplateFields fields;
    if (!component.contains("fields")) {
        return fields;
    }
    if (!component["fields"].is_object()) {
        refuse(where + ".fields", "an object was expected");
    }
    for (const auto& [name, value] : component["fields"].items()) {
        fields.Set(name, fieldValue(value, package, where + "." + name));
    }
    return fields;
}


// The order carries meaning: addPhysics casts a name's position here to BodyType, so the two have
// to be kept in step.
constexpr std::array<std::string_view, 3> kBodyTypes{"Dynamic", "Kinematic", "Static"};

}  // namespace TemplateDataParsing
}  // namespace

std::shared_ptr<const TemplateData> TemplateData::Parse(std::span<const std::uint8_t> json,
                                                        const AssetPackage& package) {
    // Turns the JSON library's exceptions into the type that `refuse` throws, so that a caller has
    // one type to catch for a bad template.
    try {
        return parse(json, package);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("the template does not follow the format: ") + e.what());
    }
}

std::shared_ptr<const TemplateData> TemplateData::parse(std::span<const std::uint8_t> json,
                                                        const AssetPackage& package) {
    using namespace TemplateDataParsing;
    // With exceptions switched off, broken JSON yields a discarded value, which is no object and
    // so falls to the refusal below.
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array() ||
        document["objects"].empty()) {
        refuse("template", "a template holds a list of objects");
    }
    auto data = std::make_shared<TemplateData>();
    for (const Json& source : document["objects"]) {
        const std::string where = "object " + std::to_string(data->objects_.size());
        if (!source.is_object()) {
            refuse(where, "an object was expected");
        }
        Object object;
        object.name = field<std::string>(source, "name", "", where);
        object.parent = field<int>(source, "parent", -1, where);
        const int index = static_cast<int>(data->objects_.size());
        // The first half demands that the root, and no other object, has a negative parent; the
        // second that a parent comes earlier. Object 0 with -1 passes, object 2 with 1 passes,
        // object 2 with 2 or with no parent is refused. This rules out cycles and second roots,
        // and lets Build index the parent without a check.
        if ((index == 0) != (object.parent < 0) || object.parent >= index) {
            refuse(where, "the first object is the root; every other names an earlier one as its parent");
        }
        object.active = field<bool>(source, "active", true, where);
        object.layer = field<int>(source, "layer", 0, where);
        object.tag = field<std::string>(source, "tag", "Untagged", where);
        // Most kinds write one optional of the record, so when a kind is repeated the last one
        // holds. SpriteRenderer and MeshRenderer share `drawing`, so an object ends up with one of
        // them at most. A game component type that comes twice is refused instead.
        for (const Json& component : source.value("components", Json::array())) {
            const std::string kind = field<std::string>(component, "kind", "", where);
            const std::string at = where + " " + kind;
            if (kind == "Transform") {
                // Scale falls back to 1 on each axis, so a Transform that gives just a position
                // keeps its size.
                object.placement =
                    Placement{vector3(component, "position", {}, at), vector3(component, "rotation", {}, at),
                              vector3(component, "scale", {1.0f, 1.0f, 1.0f}, at)};
            } else if (kind == "SpriteRenderer" || kind == "MeshRenderer") {
                SpriteDrawing drawing;
                drawing.mesh = kind == "MeshRenderer";
                if (component.contains("sprite") && !drawing.mesh) {
                    drawing.sprite = sprite(component["sprite"], package, at + ".sprite");
                }
                drawing.material = material(component, package, at);
                // A sprite renderer may go without a material, but a mesh has nothing else to
                // draw.
                if (drawing.mesh && !drawing.material) {
                    refuse(at, "a mesh draws its material, which it names");
                }
                drawing.color = color(component, at);
                // Left unset when absent, so that `fill` does not touch the renderer's own layer.
                if (component.contains("sortingLayer")) {
                    drawing.sortingLayer = field<std::string>(component, "sortingLayer", "", at);
                }
                drawing.sortingOrder = field<int>(component, "sortingOrder", 0, at);
                object.drawing = std::move(drawing);
            } else if (kind == "ModelStandIn") {
                object.standIn = readStandIn(component, package, at);
            } else if (kind == "CircleCollider") {
                Circle circle;
                // Without a radius the optional stays empty and the shape keeps the one it is
                // created with.
                if (component.contains("radius")) {
                    circle.radius = number(component["radius"], at + ".radius");
                }
                if (component.contains("offset")) {
                    auto [x, y] = numbers<2>(component["offset"], at + ".offset");
                    circle.offset = {x, y};
                }
                circle.trigger = field<bool>(component, "isTrigger", false, at);
                object.circle = circle;
            } else if (kind == "BoxCollider") {
                object.box = Box{vector2(component, "size", {1.0f, 1.0f}, at), vector2(component, "offset", {}, at),
                                 field<bool>(component, "isTrigger", false, at)};
            } else if (kind == "Rigidbody2D") {
                Body body{optionalField<std::string>(component, "bodyType", at),
                          optionalField<float>(component, "mass", at),
                          optionalField<float>(component, "drag", at),
                          optionalField<float>(component, "angularDrag", at),
                          optionalField<float>(component, "gravityScale", at),
                          optionalField<bool>(component, "fixedRotation", at)};
                // Checked here because addPhysics turns the name into a position without testing
                // for a miss.
                if (body.bodyType &&
                    std::find(kBodyTypes.begin(), kBodyTypes.end(), *body.bodyType) == kBodyTypes.end()) {
                    refuse(at + ".bodyType", "not a body type of the format");
                }
                object.body = std::move(body);
            } else if (kind == "Component") {
                const std::string type = field<std::string>(component, "type", "", at);
                // Refused while reading, so an unknown type is reported with its object before
                // anything is built.
                if (!TemplateComponents::IsRegistered(type)) {
                    refuse(at, "no component type \"" + type + "\" is registered");
                }
                if (std::any_of(object.components.begin(), object.components.end(),
                                [&type](const GameComponent& made) { return made.type == type; })) {
                    refuse(at, "a component type comes once per object");
                }
                object.components.push_back({type, gameFields(component, package, at + " " + type)});
            } else if (TemplateMotion::IsMotionKind(kind)) {
                object.motion.Read(component, package, at);
            } else if (kind != "Image" && kind != "Text" && kind != "Button") {
                // Image, Text and Button are accepted as kinds of the format but leave nothing in
                // the record.
                refuse(at, "not a component kind of the format");
            }
        }
        data->objects_.push_back(std::move(object));
    }
    // Waits for the full list, because the objects an emitter's paths lead to come after the
    // emitter.
    data->checkSubEmitters();
    return data;
}

// A model's materials keep the names of their package entries, since the game looks them up by name.
TemplateData::StandIn TemplateData::readStandIn(const nlohmann::json& component, const AssetPackage& package,
                                                const std::string& where) {
    using namespace TemplateDataParsing;
    StandIn made;
    if (component.contains("poster")) {
        made.poster = sprite(component["poster"], package, where + ".poster");
    }
    const Json materials = component.value("materials", Json::array());
    // A missing key has become an empty list and passes; a null or a single name is refused.
    if (!materials.is_array()) {
        refuse(where + ".materials", "a list of material names was expected");
    }
    for (const Json& name : materials) {
        made.materials.push_back(namedMaterial(name, package, where + ".materials"));
    }
    if (component.contains("sortingLayer")) {
        made.sortingLayer = field<std::string>(component, "sortingLayer", "", where);
    }
    made.sortingOrder = field<int>(component, "sortingOrder", 0, where);
    return made;
}

// Follows a path of names down from the object at `from` and returns the index reached, or -1 once
// a name is not found. With "Fire" (1) under the root (0) and "Smoke" (2) under "Fire", below(0,
// "Fire/Smoke") finds 1 for the first name, moves `start` to 5, finds 2 for the second and returns
// 2.
int TemplateData::below(int from, const std::string& path) const {
    int at = from;
    std::size_t start = 0;
    while (at >= 0 && start <= path.size()) {
        // Without a further slash find gives npos, which min cuts to the path's length; `start`
        // then goes one past the length and ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        int found = -1;
        // Children come after their parent in the list, so the search starts just behind it. Of
        // several children with the same name the first is taken.
        for (int i = at + 1; i < static_cast<int>(objects_.size()) && found < 0; ++i) {
            if (objects_[static_cast<std::size_t>(i)].parent == at && objects_[static_cast<std::size_t>(i)].name == name) {
                found = i;
            }
        }
        at = found;
        start = end + 1;
    }
    return at;
}

// Refuses a template in which an emitter's link leads to no object or to one without an emitter.
// Since `below` only goes downwards, an emitter cannot name itself or an object above it.
void TemplateData::checkSubEmitters() const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const auto& emitter = objects_[i].motion.ParticleEmitter();
        // An object without an emitter gets an empty list, a temporary that the range-for keeps
        // alive for the whole loop.
        for (const TemplateMotion::SubEmitterLink& link : emitter ? emitter->subEmitters
                                                                  : std::vector<TemplateMotion::SubEmitterLink>{}) {
            const int sub = below(static_cast<int>(i), link.path);
            if (sub < 0 || !objects_[static_cast<std::size_t>(sub)].motion.ParticleEmitter()) {
                TemplateDataParsing::refuse("object " + std::to_string(i) + " ParticleEmitter",
                                            "the sub-emitter " + link.path + " is no emitter below it");
            }
        }
    }
}

std::vector<std::shared_ptr<Material>> TemplateData::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    const auto add = [&materials](const std::shared_ptr<Material>& material) {
        if (material && std::find(materials.begin(), materials.end(), material) == materials.end()) {
            materials.push_back(material);
        }
    };
    for (const Object& object : objects_) {
        if (object.drawing) {
            add(object.drawing->material);
        }
        for (const std::shared_ptr<Material>& material :
             object.standIn ? object.standIn->materials : std::vector<std::shared_ptr<Material>>{}) {
            add(material);
        }
        if (object.motion.ParticleEmitter()) {
            add(object.motion.ParticleEmitter()->material);
        }
        for (const GameComponent& component : object.components) {
            for (const std::shared_ptr<Material>& material : component.fields.AllMaterials()) {
                add(material);
            }
        }
    }
    return materials;
}

// Creates the tree in list order and then goes over it in separate passes, each of which needs the
// work of the one before. `made[i]` belongs to `objects_[i]` throughout, so an object has to be
// pushed for every record, in the same order.
void TemplateData::Build(SceneObject& root) const {
    std::vector<SceneObject*> made;
    made.reserve(objects_.size());
    for (const Object& object : objects_) {
        SceneObject* target =
            made.empty() ? &root
                         : SceneObject::Create(object.name,
                                               made[static_cast<std::size_t>(object.parent)]->GetTransform());
        fill(*target, object);
        made.push_back(target);
    }
    // Graphs bind, and emitters find their sub-emitters, among the children, so they wait for the tree.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i].motion.Bind(*made[i]);
    }
    // The game's components may look up their object's children and motion, so they come once every
    // object is there.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        for (const GameComponent& component : objects_[i].components) {
            // Looked up again at each build, so the maker registered now is the one that runs; a
            // type the current session does not know is skipped.
            if (const TemplateComponents::Maker* maker = TemplateComponents::Find(component.type)) {
                (*maker)(*made[i], component.fields);
            }
        }
    }
    // Only once the whole tree exists, so that inactive branches still get their objects.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i].active) {
            made[i]->SetActive(false);
        }
    }
}

// Puts on one object what needs no other object of the tree. Whatever would look at children is
// left to Build's later passes.
void TemplateData::fill(SceneObject& target, const Object& data) {
    target.SetName(data.name);
    target.SetTag(data.tag);
    target.SetLayer(data.layer);
    // Without a Transform in the template the object keeps its placement, which for the root is
    // the one its owner gave it.
    if (data.placement) {
        Transform* transform = target.GetTransform();
        transform->SetLocalPosition(data.placement->position);
        transform->SetLocalEulerAngles(data.placement->rotation);
        transform->SetLocalScale(data.placement->scale);
    }
    if (data.drawing) {
        Renderer* renderer = nullptr;
        if (data.drawing->mesh) {
            // A quad draws its material, so the sprite and colour are passed on in the other
            // branch alone. The settings after it go through the common Renderer pointer.
            renderer = target.AddComponent<QuadRenderer>();
        } else {
            auto* sprite = target.AddComponent<WorldSprite>();
            sprite->SetSprite(data.drawing->sprite);
            sprite->SetColor(data.drawing->color);
            renderer = sprite;
        }
        // No material in the template means that the renderer stays with the one it starts with.
        if (data.drawing->material) {
            renderer->SetSharedMaterial(data.drawing->material);
        }
        if (data.drawing->sortingLayer) {
            renderer->SetSortingLayerName(*data.drawing->sortingLayer);
        }
        renderer->SetSortingOrder(data.drawing->sortingOrder);
    }
    if (data.standIn) {
        addStandIn(target, *data.standIn);
    }
    // Adds the motion components now; their binding to children follows in Build once the tree
    // stands.
    data.motion.Add(target);
    addPhysics(target, data);
}

void TemplateData::addStandIn(SceneObject& target, const StandIn& data) {
    auto* model = target.AddComponent<ModelStandIn>();
    // The poster is null when the template gives none.
    model->SetPoster(data.poster);
    model->SetSharedMaterials(data.materials);
    if (data.sortingLayer) {
        model->SetSortingLayerName(*data.sortingLayer);
    }
    model->SetSortingOrder(data.sortingOrder);
}

// Adds the body and the shapes the record holds. An object may have a box and a circle at once, or
// shapes without a body.
void TemplateData::addPhysics(SceneObject& target, const Object& data) {
    if (data.body) {
        auto* body = target.AddComponent<PhysicsBody>();
        // From here on a setter is called just for values the template gives, so the others keep
        // the defaults of PhysicsBody.
        if (data.body->bodyType) {
            const auto at = std::find(TemplateDataParsing::kBodyTypes.begin(), TemplateDataParsing::kBodyTypes.end(),
                                      *data.body->bodyType);
            // "Kinematic" stands at position 1 and becomes the BodyType of value 1. The name is
            // known to be in the list, since `parse` refused any other.
            body->SetType(static_cast<BodyType>(at - TemplateDataParsing::kBodyTypes.begin()));
        }
        if (data.body->mass) {
            body->SetMass(*data.body->mass);
        }
        if (data.body->drag) {
            body->SetLinearDrag(*data.body->drag);
        }
        if (data.body->angularDrag) {
            body->SetAngularDrag(*data.body->angularDrag);
        }
        if (data.body->gravityScale) {
            body->SetGravityScale(*data.body->gravityScale);
        }
        if (data.body->fixedRotation) {
            body->SetFixedRotation(*data.body->fixedRotation);
        }
    }
    if (data.box) {
        auto* shape = target.AddComponent<BoxShape>();
        shape->SetSize(data.box->size);
        shape->SetOffset(data.box->offset);
        shape->SetTrigger(data.box->trigger);
    }
    if (data.circle) {
        auto* shape = target.AddComponent<CircleShape>();
        // The radius alone is optional here; offset and trigger have values in the record whether
        // or not the template gave them.
        if (data.circle->radius) {
            shape->SetRadius(*data.circle->radius);
        }
        shape->SetOffset(data.circle->offset);
        shape->SetTrigger(data.circle->trigger);
    }
}

}  // namespace Engine
