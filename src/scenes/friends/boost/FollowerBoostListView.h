#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/friends/boost/FollowerBoostListModel.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Friends {

// The cheering-boost list's face: the own boost's state and what switching it on costs over the rows
// of the boosts the player receives.
class FollowerBoostListView : public UI::UIDialogView {
public:
    // The header from the model, and the list reset to its rows.
    void SetFriendFollow(const FollowerBoostListModel& model);

    Engine::Ref<Engine::TextWidget> lastTimeText;
    Engine::Ref<Engine::TextWidget> priceText;
    Engine::Ref<Engine::TextWidget> ticketText;
    Engine::Ref<Engine::TextWidget> effectText;
    Engine::Ref<Engine::SceneObject> objJewelBlock;
    Engine::Ref<Engine::SceneObject> objTicketBlock;
    Engine::Ref<Engine::SceneObject> objBoostBlock;
    Engine::Ref<Engine::SceneObject> objNoBoostBlock;
    Engine::Color boostTitlecolor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color noBoostTitlecolor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::SceneObject> emptyAttention;
    Engine::Ref<UI::CommonUIList> commonUIList;
};

}  // namespace Brevant::Scenes::Friends
