#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "services/boost/FollowerBoostRecords.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Friends {

// One boost the player receives: a player's name, rank, rate and time left, or an official account's
// name alone over its rate and time left.
class ScrollListItemFollowerBoost : public UI::ScrollListItemBase {
public:
    void UpdateDisplay(const Data::Record::FollowerBoost::UserInfo& row);

    Engine::Ref<Engine::TextWidget> rankOtherText;
    Engine::Ref<Engine::TextWidget> nameOtherText;
    Engine::Ref<Engine::TextWidget> lastBoostText;
    Engine::Ref<Engine::TextWidget> effectText;
    Engine::Ref<Engine::SceneObject> EffectRoot;
    Engine::Ref<Engine::SceneObject> normalUserInfoCanvas;
    Engine::Ref<Engine::TextWidget> formalUserName;
    std::function<void(int number, ScrollListItemFollowerBoost& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::Friends
