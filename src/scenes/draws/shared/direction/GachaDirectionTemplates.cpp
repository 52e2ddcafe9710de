/*
 * Builds the machines' components from the fields of a template. RegisterComponents ties each type
 * name to a function that adds the component to the object and, where it has fields, fills it
 * through small readers that turn paths, numbers, sprites and materials into references and
 * values. readBase and readPool fill what several directors have in common. Numbers fall back to
 * the value the new component already holds, so the defaults live in the component classes.
 */
#include "scenes/draws/shared/direction/GachaDirectionTemplates.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/TemplateComponents.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "scenes/draws/shared/direction/PasteliaGachaDirector.h"
#include "scenes/draws/shared/direction/PasteliaKibboContainer.h"
#include "scenes/draws/shared/direction/PointGachaDirector.h"
#include "ui/display/UIMemberInfomationModelShadow.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Engine::SceneObject;
using Engine::TemplateFields;

// The object a field names below `object`; `object` itself when the field is left out.
SceneObject* named(SceneObject& object, const TemplateFields& fields, const std::string& field) {
    // The fallback is for a missing field only: a path that is given but not found yields null,
    // not the object itself.
    if (!fields.Has(field)) return &object;
    Engine::Transform* found = object.GetTransform()->Find(fields.Text(field));
    return found ? found->GetSceneObject() : nullptr;
}

// Empty when the object is not found or carries no T. A field left out looks for T on the object
// itself, so callers for which that would be wrong test Has first.
template <class T>
Engine::Ref<T> component(SceneObject& object, const TemplateFields& fields, const std::string& field) {
    SceneObject* found = named(object, fields, field);
    return Engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

// Unlike component, a field left out gives an empty reference, so an optional object is not
// mistaken for the component's own.
Engine::Ref<SceneObject> objectAt(SceneObject& object, const TemplateFields& fields, const std::string& field) {
    return Engine::Ref<SceneObject>(fields.Has(field) ? named(object, fields, field) : nullptr);
}

Engine::Ref<Engine::Transform> transformAt(SceneObject& object, const TemplateFields& fields,
                                          const std::string& field) {
    SceneObject* found = fields.Has(field) ? named(object, fields, field) : nullptr;
    return Engine::Ref<Engine::Transform>(found ? found->GetTransform() : nullptr);
}

std::vector<Engine::Ref<SceneObject>> objectsAt(SceneObject& object, const TemplateFields& fields,
                                                const std::string& field) {
    std::vector<Engine::Ref<SceneObject>> found;
    std::stringstream paths(fields.Text(field));
    std::string path;
    // Pieces are taken as written, spaces included: "a,b" looks up "a" and "b", while "a, b" looks
    // up "a" and " b". A path that is not found is skipped, so the list can be shorter than the
    // field.
    while (std::getline(paths, path, ',')) {
        if (Engine::Transform* at = object.GetTransform()->Find(path)) found.emplace_back(at->GetSceneObject());
    }
    return found;
}

std::shared_ptr<Engine::Texture> texture(const TemplateFields& fields, const std::string& field) {
    // A single texture is stored as a sprite list, of which only the first entry counts; an empty
    // list or a null first sprite gives null.
    const auto sprites = fields.SpriteList(field);
    return sprites.empty() || !sprites.front() ? nullptr : sprites.front()->GetTexture();
}

std::shared_ptr<Engine::Material> material(const TemplateFields& fields, const std::string& field) {
    const auto materials = fields.MaterialList(field);
    return materials.empty() ? nullptr : materials.front();
}

std::int32_t whole(const TemplateFields& fields, const std::string& field, std::int32_t fallback) {
    // The number passes through float and the cast drops the fraction: 2.9 becomes 2. A float
    // holds whole numbers exactly up to 16777216.
    return static_cast<std::int32_t>(fields.Number(field, static_cast<float>(fallback)));
}

// The member's shadow on that object. The director's object comes first in its template, before the
// shadow's own object is made: whichever of the two is made first adds the shadow.
Engine::Ref<UI::UIMemberInfomationModelShadow> shadowAt(SceneObject* object) {
    if (!object) return {};
    auto* shadow = object->GetComponent<UI::UIMemberInfomationModelShadow>();
    return Engine::Ref<UI::UIMemberInfomationModelShadow>(
        shadow ? shadow : object->AddComponent<UI::UIMemberInfomationModelShadow>());
}

template <class Trigger>
void readBase(GachaDirectionBase<Trigger>& director, SceneObject& object, const TemplateFields& fields) {
    // Taken from the same object and only once, so the control must have been added already;
    // otherwise the reference stays empty, Initialize has no trigger to hook up and no pull
    // reaches onGachaTriggered.
    director.gachaTrigger = Engine::Ref<Trigger>(object.GetComponent<Trigger>());
    director.animator = component<Engine::StateAnimator>(object, fields, "animator");
    director.characterRoot = transformAt(object, fields, "characterRoot");
    // A machine without a window or a stall leaves them out; none is its own object's.
    if (fields.Has("footStallRenderer")) {
        director.footStallRenderer = component<Engine::Renderer>(object, fields, "footStallRenderer");
    }
    if (fields.Has("windowRenderer")) {
        director.windowRenderer = component<Engine::Renderer>(object, fields, "windowRenderer");
    }
    if (fields.Has("shadow")) director.shadow = shadowAt(named(object, fields, "shadow"));
    // The current value is passed as the fallback, so a template without the field keeps the base
    // class's 1 second.
    director.endTapWaitTime = fields.Number("endTapWaitTime", director.endTapWaitTime);
    director.autoEndWaitTime = fields.Number("autoEndWaitTime", director.autoEndWaitTime);
}

// Works on the pool in place, so a count the template leaves out keeps the pool's own default.
void readPool(GachaResultPool& pool, const TemplateFields& fields) {
    pool.DirectionResultVariantNum = whole(fields, "DirectionResultVariantNum", pool.DirectionResultVariantNum);
    pool.DirectionResultNoDropVariantNum =
        whole(fields, "DirectionResultNoDropVariantNum", pool.DirectionResultNoDropVariantNum);
    pool.CountForReleaseDirectionDropVariant =
        whole(fields, "CountForReleaseDirectionDropVariant", pool.CountForReleaseDirectionDropVariant);
}

void makeHandle(SceneObject& object, const TemplateFields& fields) {
    auto* lever = object.AddComponent<GachaHandle>();
    // With no animator field this takes the animator on the handle's own object. readBase reads a
    // field of the same name for the director, so both can point at one animator.
    lever->animator = component<Engine::StateAnimator>(object, fields, "animator");
    lever->animeBarDownFlamePosition = fields.Number("animeBarDownFlamePosition", lever->animeBarDownFlamePosition);
    lever->handleDragScale = fields.Number("handleDragScale", lever->handleDragScale);
    lever->speedDecRate = fields.Number("speedDecRate", lever->speedDecRate);
}

void makeSteer(SceneObject& object, const TemplateFields& fields) {
    auto* wheel = object.AddComponent<GachaSteer>();
    wheel->minSteeringAngle = fields.Number("minSteeringAngle", wheel->minSteeringAngle);
    wheel->maxSteeringAngle = fields.Number("maxSteeringAngle", wheel->maxSteeringAngle);
    // The template gives the enumerator as its number; without the field the current enumerator
    // goes through whole and back unchanged.
    wheel->rotationDirection = static_cast<GachaSteer::RotationDirection>(
        whole(fields, "rotationDirection", static_cast<std::int32_t>(wheel->rotationDirection)));
    wheel->callbackType = static_cast<GachaSteer::CallbackType>(
        whole(fields, "callbackType", static_cast<std::int32_t>(wheel->callbackType)));
    wheel->ignoreThreshold = fields.Number("ignoreThreshold", wheel->ignoreThreshold);
    wheel->rotateTarget = transformAt(object, fields, "rotateTarget");
}

void makeLever(SceneObject& object, const TemplateFields& fields) {
    // The fields fill neither SkipButton nor resultSource; both stay empty here, and the director
    // checks for an empty button before using it.
    auto* director = object.AddComponent<GachaDirector>();
    readBase(*director, object, fields);
    readPool(director->resultPool, fields);
}

void makePoint(SceneObject& object, const TemplateFields& fields) {
    auto* director = object.AddComponent<PointGachaDirector>();
    readBase(*director, object, fields);
    director->objParitcleNormal = objectsAt(object, fields, "objParitcleNormal");
    director->objParitcleRare = objectsAt(object, fields, "objParitcleRare");
    director->texNormal = texture(fields, "texNormal");
    director->texRare = texture(fields, "texRare");
    // Without the test, component would take a renderer on the director's own object.
    if (fields.Has("render")) director->render = component<Engine::Renderer>(object, fields, "render");
    director->objGachaPlay = objectAt(object, fields, "objGachaPlay");
    director->objSkip = objectAt(object, fields, "objSkip");
}

void makeWheelMachine(SceneObject& object, const TemplateFields& fields) {
    auto* director = object.AddComponent<PasteliaGachaDirector>();
    readBase(*director, object, fields);
    readPool(director->resultPool, fields);
    if (fields.Has("skeleton")) director->skeleton = component<Engine::TrackAnimator>(object, fields, "skeleton");
}

void makeKibbo(SceneObject& object, const TemplateFields& fields) {
    auto* container = object.AddComponent<PasteliaKibboContainer>();
    for (const auto& sprite : fields.SpriteList("kibboTextures")) {
        // Null sprites are dropped, which shifts the later ones: a list of a, null, b puts b at
        // index 1, not 2.
        if (sprite) container->kibboTextures.push_back(sprite->GetTexture());
    }
    container->targetSkeleton = component<Engine::TrackAnimator>(object, fields, "targetSkeleton");
    container->targetMaterialA = material(fields, "targetMaterialA");
    container->targetMaterialB = material(fields, "targetMaterialB");
    container->targetPartA = fields.Text("targetPartA");
    container->targetPartB = fields.Text("targetPartB");
}

void makeShadow(SceneObject& object, const TemplateFields& fields) {
    // shadowAt adds the component when the object has none. If a director's readBase already added
    // it, that same component is filled, so the director's reference sees these materials.
    UI::UIMemberInfomationModelShadow* shadow = shadowAt(&object).Get();
    shadow->mesh = component<Engine::Renderer>(object, fields, "mesh");
    shadow->materialNoraml = material(fields, "materialNoraml");
    shadow->materialMini1 = material(fields, "materialMini1");
    shadow->materialMini2 = material(fields, "materialMini2");
}

}  // namespace

void GachaDirectionTemplates::RegisterComponents() {
    Engine::TemplateComponents::Register("GachaHandle", makeHandle);
    // This control reads no fields, so adding the component is all there is to do.
    Engine::TemplateComponents::Register("GachaPointHandle", [](SceneObject& object, const TemplateFields&) {
        object.AddComponent<GachaPointHandle>();
    });
    Engine::TemplateComponents::Register("GachaSteer", makeSteer);
    Engine::TemplateComponents::Register("GachaDirector", makeLever);
    Engine::TemplateComponents::Register("PointGachaDirector", makePoint);
    Engine::TemplateComponents::Register("PasteliaGachaDirector", makeWheelMachine);
    Engine::TemplateComponents::Register("PasteliaKibboContainer", makeKibbo);
    Engine::TemplateComponents::Register("UIMemberInfomationModelShadow", makeShadow);
}

}  // namespace Brevant::Scenes::Gacha
