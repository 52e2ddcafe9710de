/*
 * Builds the normal and the big card face from one set of helpers, and the entity that holds the
 * frame and star sprites. addFace runs first, since it makes the CardBasePrefab whose fields the
 * other helpers fill with the widgets they create. Measures are written for the normal face and
 * multiplied by a scale, 1 or 2, so a change to one moves both faces. Besides the scale, the faces
 * differ in their frame: an ImageWidget in imageFrame, or a UIImageRootObject in imageFrameBig.
 */
#include "ui/common/CardFaceTemplate.h"

#include <string>

#include "assets/DataEntity.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/TemplateText.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::UI {
namespace {
namespace CardFaceParts {

// A child of `parent` centred at `centre` (from the parent's centre, y up), `size` large, at `scale`.
Engine::SceneObject* place(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 centre,
                           Engine::Vec2 size, float scale) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    // Both anchors at the middle tie the child to a single point, so its offset counts from the
    // parent's centre.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSize(size.x * scale, size.y * scale);
    // Offset and size are scaled as numbers and no transform is, so nested parts are not scaled
    // twice: at scale 2 a badge of 22 at {-48, 62} becomes one of 44 at {-96, 124}.
    rect->SetAnchoredPosition({centre.x * scale, centre.y * scale});
    return object;
}

Engine::ImageWidget* badge(Engine::SceneObject& parent, const std::string& name, Engine::Vec2 centre,
                           Engine::Color color, float scale) {
    auto* image = place(parent, name, centre, {22.0f, 22.0f}, scale)->AddComponent<Engine::ImageWidget>();
    image->SetColor(color);
    return image;
}

void addMarks(Engine::SceneObject& root, CardBasePrefab& face, float scale) {
    face.imageTeam = badge(root, "Team", {-48.0f, 62.0f}, {0.25f, 0.55f, 0.95f, 1.0f}, scale);
    face.imageNew = badge(root, "New", {48.0f, 62.0f}, {0.95f, 0.3f, 0.3f, 1.0f}, scale);
    face.imageLock = badge(root, "Lock", {-48.0f, -26.0f}, {0.45f, 0.45f, 0.5f, 1.0f}, scale);
    // Glow and SS share one spot, so they overlap when both are shown.
    face.imageAnim = badge(root, "Glow", {48.0f, 36.0f}, {1.0f, 1.0f, 0.0f, 0.6f}, scale);
    face.imageSS = badge(root, "SS", {48.0f, 36.0f}, {0.6f, 0.3f, 0.85f, 1.0f}, scale);
    face.imageSSUp = badge(root, "SSUp", {48.0f, 12.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, scale);
}

void addStars(Engine::SceneObject& root, CardBasePrefab& face, float scale) {
    Engine::SceneObject* block = place(root, "Stars", {0.0f, -50.0f}, {110.0f, 22.0f}, scale);
    face.objStarBlock = block;
    for (int i = 0; i < CardFaceTemplate::StarSlots; ++i) {
        // Slot 2 is the middle one: i = 0 gives -40 and i = 4 gives 40 from the block's centre.
        // The 2 fits five slots and has to change along with StarSlots.
        const Engine::Vec2 centre{(static_cast<float>(i) - 2.0f) * 20.0f, 0.0f};
        auto* slot = place(*block, "StarBg" + std::to_string(i), centre, {18.0f, 18.0f}, scale)
                         ->AddComponent<Engine::ImageWidget>();
        slot->SetColor({0.15f, 0.15f, 0.2f, 0.8f});
        // Both lists grow by one a turn, so index i names a slot and the star on it. The star is
        // the slot's child, hence its zero offset.
        face.imageStarsBg.emplace_back(slot);
        face.imageStars.emplace_back(
            place(*slot->GetSceneObject(), "Star", {0.0f, 0.0f}, {18.0f, 18.0f}, scale)
                ->AddComponent<Engine::ImageWidget>());
    }
}

CardBasePrefab& addFace(Engine::SceneObject& root, float scale) {
    Engine::LayoutRect::Ensure(&root)->SetSize(CardFaceTemplate::Width * scale,
                                               CardFaceTemplate::Height * scale);
    auto* face = root.AddComponent<CardBasePrefab>();
    const Engine::Vec2 size{CardFaceTemplate::Width, CardFaceTemplate::Height};
    face->imageCardBg = place(root, "CardBg", {0.0f, 0.0f}, size, scale)->AddComponent<Engine::ImageWidget>();
    face->imageCardBg->SetColor({0.3f, 0.32f, 0.38f, 1.0f});
    // 112 by 144 leaves 8 units of the placeholder on each side of the 128 by 160 face.
    face->imageCard =
        place(root, "Card", {0.0f, 0.0f}, {112.0f, 144.0f}, scale)->AddComponent<UIImageRootObject>();
    return *face;
}

void addLevel(Engine::SceneObject& root, CardBasePrefab& face, float scale) {
    Engine::SceneObject* line = place(root, "Level", {0.0f, -68.0f}, {112.0f, 20.0f}, scale);
    // place scales only the rectangle, so the font size is scaled here: 16 on the normal face, 32
    // on the big one.
    face.textLv =
        TemplateText::Add(*line, static_cast<int>(16.0f * scale), Engine::TextAlignment::MidlineCenter);
}

}  // namespace CardFaceParts
}  // namespace

void CardFaceTemplate::Build(Engine::SceneObject& root) {
    CardBasePrefab& face = CardFaceParts::addFace(root, 1.0f);
    face.imageFrame = CardFaceParts::place(root, "Frame", {0.0f, 0.0f}, {Width, Height}, 1.0f)
                          ->AddComponent<Engine::ImageWidget>();
    CardFaceParts::addMarks(root, face, 1.0f);
    CardFaceParts::addStars(root, face, 1.0f);
    CardFaceParts::addLevel(root, face, 1.0f);
}

void CardFaceTemplate::BuildBig(Engine::SceneObject& root) {
    constexpr float scale = 2.0f;
    CardBasePrefab& face = CardFaceParts::addFace(root, scale);
    face.imageFrameBig = CardFaceParts::place(root, "FrameBig", {0.0f, 0.0f}, {Width, Height}, scale)
                             ->AddComponent<UIImageRootObject>();
    CardFaceParts::addMarks(root, face, scale);
    CardFaceParts::addStars(root, face, scale);
    CardFaceParts::addLevel(root, face, scale);
}

void DataEntityTemplate::Build(Engine::SceneObject& root) {
    auto* entity = root.AddComponent<Core::Manager::DataEntity>();
    const std::shared_ptr<Engine::Sprite> star = CommonPictures::Sprite("card_star");
    for (int rarity = 0; rarity < Rarities; ++rarity) {
        // The index is the rarity in all three lists, from card_frame0 to card_frame5; the star is
        // loaded once and shared by its twelve entries.
        entity->SpriteCardFrame.push_back(CommonPictures::Sprite("card_frame" + std::to_string(rarity)));
        entity->SpriteCardRareSmall.push_back(star);
        entity->SpriteCardRareBig.push_back(star);
    }
}

}  // namespace Brevant::UI
