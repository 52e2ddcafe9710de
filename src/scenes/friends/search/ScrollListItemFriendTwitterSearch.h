#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "services/friend/FriendData.h"
#include "services/twitter/FriendSnsFollowDataRecord.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::Scenes::Friend::Search {

class FriendTwitterIconCache;

// A row of the players found through the linked account: name, stars, last login, member, title, and
// the account's name and picture. The picture is fetched for the player the row shows: a row given
// another player drops the fetch under way, and a picture that comes late lands only on its own player.
class ScrollListItemFriendTwitterSearch : public UI::ScrollListItemBase {
public:
    // The found player as the member icon, the title and the member panel take a listed player.
    static Data::Record::Friend::FriendData AsListed(const Data::Record::Friend::TwitterFriendData& data);

    void UpdateDisplay(const Data::Record::Friend::TwitterFriendData& data, FriendTwitterIconCache& icons);
    void OnChangeNumber(int number);
    // The user id whose picture the row waits for or shows; 0 before any.
    std::int32_t IconOwner() const { return iconOwner; }

    Engine::Ref<Engine::TextWidget> userStarText;
    Engine::Ref<Engine::TextWidget> userNameText;
    Engine::Ref<Engine::TextWidget> lastLoginText;
    Engine::Ref<UI::UIImageRootObject> titleIcon;
    Engine::Ref<Engine::SceneObject> twitterStatusRoot;
    Engine::Ref<Engine::SceneObject> twitterInfoRoot;
    Engine::Ref<Engine::TextWidget> twitterNameText;
    Engine::Ref<Engine::ImageWidget> twitterIconImage;
    Engine::Ref<Engine::SceneObject> charaIconRoot;
    std::shared_ptr<Engine::Template> charaIconTemplate;
    Engine::Ref<UI::CharaIcon> charaIcon;
    std::function<void(int number, ScrollListItemFriendTwitterSearch& row)> OnUpdateNumber;

protected:
    void OnDestroy() override;

private:
    void showIcon(const Data::Record::Friend::TwitterFriendData& data, FriendTwitterIconCache& icons);
    void showPicture(std::shared_ptr<Engine::Texture> picture);

    std::int32_t iconOwner = 0;
    Engine::RoutineHandle iconFetch;
};

}  // namespace Brevant::Scenes::Friend::Search
