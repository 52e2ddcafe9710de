#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "scenes/friends/profile/ProfileSelfModel.h"
#include "ui/dialogs/UIDialogView.h"

namespace Engine {
class Transform;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Profile::ProfileSelf {

// The own profile's face: the editable name, the title, the best records, the search id, the
// favourite cards and the social block.
class ProfileSelfView : public UI::UIDialogView {
public:
    static constexpr int FavoriteSlots = 3;

    // Everything but the favourite cards, which the controller makes.
    void Init(const ProfileSelfModel& model);
    // Hidden for no title.
    void SetTitleIcon(std::int32_t titleMstId);
    void SetTwitterLinked(bool linked);
    void SetTwitterPublic(bool isPublic);
    // An empty name leaves the name as it was; the icon shows once fetched.
    void SetTwitterInfo(const std::string& name, const std::string& iconUrl);

    Engine::Ref<Engine::TextField> userName;
    Engine::Ref<Engine::TextWidget> userStar;
    Engine::Ref<UI::UIImageRootObject> titleIcon;
    Engine::Ref<Engine::TextWidget> userSearchId;
    Engine::Ref<Engine::TextWidget> weeklyScore;
    Engine::Ref<Engine::TextWidget> Score;
    Engine::Ref<Engine::TextWidget> chain;
    Engine::Ref<Engine::TextWidget> combo;
    Engine::Ref<Engine::TextWidget> deleteCount;
    Engine::Ref<Engine::TextWidget> showTime;
    Engine::Ref<Engine::TextWidget> skill;
    Engine::Ref<Engine::TextWidget> bomb;
    Engine::Ref<Engine::TextWidget> totalPlay;
    Engine::Ref<Engine::TextWidget> collection;
    Engine::Ref<Engine::TextWidget> textMissionNum;
    Engine::Ref<Engine::TextWidget> textMissionExNum;
    Engine::Ref<Engine::TextWidget> textMissionSecretNum;
    Engine::Ref<Engine::SceneObject> extraObj;
    Engine::Ref<Engine::TextWidget> textCollection;
    std::array<Engine::Transform*, FavoriteSlots> transGridCard{};
    Engine::Ref<Engine::SceneObject> twitterRoot;
    Engine::Ref<Engine::SceneObject> twitterLinkButtonRoot;
    Engine::Ref<Engine::SceneObject> twitterSettingButtonRoot;
    Engine::Ref<Engine::SceneObject> twitterOpenImage;
    Engine::Ref<Engine::SceneObject> twitterCloseImage;
    Engine::Ref<Engine::TextWidget> twitterName;
    Engine::Ref<Engine::ImageWidget> twitterIcon;

private:
    std::string collectionFormat;
};

}  // namespace Brevant::Scenes::Profile::ProfileSelf
