#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The jewel-use confirmation's contents: the price, the jewels held, and a before-and-after row for each
// kind of jewel whose balance the price changes.
class UIPopupJewelUseConfirmView : public Engine::Component {
public:
    void Init(uint64_t price, uint64_t freeBefore, uint64_t freeAfter, uint64_t paidBefore, uint64_t paidAfter);

    Engine::Ref<Engine::TextWidget> needJewels;
    Engine::Ref<Engine::TextWidget> hasJewels;
    Engine::Ref<Engine::SceneObject> rootFree;
    Engine::Ref<Engine::TextWidget> beforeFreeJewels;
    Engine::Ref<Engine::TextWidget> afterFreeJewles;
    Engine::Ref<Engine::SceneObject> rootPaid;
    Engine::Ref<Engine::TextWidget> beforeCompensationJewels;
    Engine::Ref<Engine::TextWidget> afterCompensationJewels;
};

}  // namespace Brevant::Scenes::Puzzle
