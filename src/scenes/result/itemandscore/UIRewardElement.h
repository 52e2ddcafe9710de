#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/result/RewardItem.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

// One reward row: the row template's picture and a count, with the helper's mark on the helper's row.
// The rows stay hidden until the item step reveals them.
class UIRewardElement : public Engine::Component {
public:
    void Init(const App::GameResult::RewardItem& item);

    Engine::Ref<Engine::SceneObject> imageItem;
    Engine::Ref<Engine::TextWidget> textCount;
    Engine::Ref<Engine::SceneObject> nodeEffect;
    Engine::Ref<Engine::SceneObject> nodeHelper;
};

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
