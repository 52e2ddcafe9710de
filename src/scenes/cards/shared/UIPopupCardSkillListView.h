#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/cards/UserCard.h"

namespace Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Cards {

// The card skill list's contents: a row per card with a passive skill, in the cards' order from the top,
// the contents as tall as the rows; or the empty-list mark alone, one row tall, when no card has one.
class UIPopupCardSkillListView : public Engine::Component {
public:
    void SetList(const App::ClientData::UserCardList& cards);

    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::SceneObject> objTextNull;
    float rowHeight = 104.0f;
};

}  // namespace Brevant::Scenes::Cards
