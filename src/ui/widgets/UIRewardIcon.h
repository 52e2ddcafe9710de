#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brevant::Data::TypeMap::MasterData {
struct ItemMst;
}

namespace Brevant::UI {

class CardBasePrefab;
class FormatedText;
class UIImageRootObject;

// One reward: an item's picture with its quantity, or a card face with its quantity, and the mark of a
// reward already cleared. The card face is made once and refilled after.
class UIRewardIcon : public Engine::Component {
public:
    void SetIsCleared(bool isCleared);
    void SetItem(const Data::TypeMap::MasterData::ItemMst& item, std::int32_t itemQuentity);
    void SetItem(std::int32_t itemMstId, std::int32_t itemQuentity);
    void SetCard(std::int64_t cardMstId, std::int32_t itemQuentity);

    Engine::Ref<UIImageRootObject> texture;
    Engine::Ref<FormatedText> quentity;
    Engine::Ref<Engine::SceneObject> markCleared;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<CardBasePrefab> cardbase;

protected:
    void OnDestroy() override;

private:
    void showQuantity(std::int32_t itemQuentity);
    void showCardHolder(bool shown);
};

}  // namespace Brevant::UI
