#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "services/friend/FriendData.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::Scenes::Friend::Follow {

// A row of the follower and block lists: the player's name, star count, last login, member and title;
// in the follower list also whether the player follows back and how the two are linked on the social
// network.
class ScrollListItemFriendFollow : public UI::ScrollListItemBase {
public:
    // isFollowing: the player follows this follower back.
    void UpdateFollowerDisplay(const Data::Record::Friend::FriendData& data, bool isFollowing);
    void UpdateBlockDisplay(const Data::Record::Friend::FriendData& data);
    void OnChangeNumber(int number);

    Engine::Ref<Engine::TextWidget> userStarText;
    Engine::Ref<Engine::TextWidget> userNameText;
    Engine::Ref<Engine::TextWidget> lastLoginText;
    Engine::Ref<Engine::SceneObject> charaIconRoot;
    std::shared_ptr<Engine::Template> charaIconTemplate;
    Engine::Ref<UI::UIImageRootObject> titleIcon;
    Engine::Ref<Engine::SceneObject> twiterFollowImage;
    Engine::Ref<Engine::SceneObject> twiterUnfollowImage;
    Engine::Ref<Engine::SceneObject> twitterStatusRoot;
    Engine::Ref<Engine::ImageWidget> followImage;
    Engine::Ref<Engine::ImageWidget> unfollowImage;

    Engine::Ref<UI::CharaIcon> charaIcon;
    std::function<void(int number, ScrollListItemFriendFollow& row)> OnUpdateNumber;

protected:
    void OnDestroy() override;

private:
    void updateCommonData(const Data::Record::Friend::FriendData& data);
    void showMarks(bool twitterFollowed, bool twitterUnfollowed, bool twitterStatus, bool following, bool unfollowing);
};

}  // namespace Brevant::Scenes::Friend::Follow
