#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "services/friend/FriendData.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::Scenes::Friend {

// What the friend list rows show alike: the listed player's support member, made once from the row's
// icon template, whose tap and long tap both raise the row's long press, and the player's title.
class FriendRowIcon {
public:
    // eventBoost: the member's event-boost marks as the member's own; else both hidden.
    static void ShowMember(Engine::Ref<UI::CharaIcon>& icon, const std::shared_ptr<Engine::Template>& iconTemplate,
                           const Engine::Ref<Engine::SceneObject>& root, const Data::Record::Friend::FriendData& data,
                           bool eventBoost, std::function<void()> onLongPress);
    static void ShowTitle(const Engine::Ref<UI::UIImageRootObject>& titleIcon, std::int32_t titleId);
};

}  // namespace Brevant::Scenes::Friend
