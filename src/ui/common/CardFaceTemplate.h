#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// "Common/CardBasePrefab" and "Common/CardBaseBigPrefab", the card faces: the card picture over its
// placeholder inside the rarity's frame, the marks in the corners, the star row and the level line. The
// big face is the normal one at twice its size, its frame a picture of its own.
class CardFaceTemplate {
public:
    static constexpr float Width = 128.0f;
    static constexpr float Height = 160.0f;
    static constexpr int StarSlots = 5;

    static void Build(Engine::SceneObject& root);
    static void BuildBig(Engine::SceneObject& root);
};

// "Common/DataEntity", the card sprites the faces share: a frame a rarity (0 to 5) and the star.
class DataEntityTemplate {
public:
    static constexpr int Rarities = 6;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
