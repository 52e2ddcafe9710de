#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "scenes/friends/profile/ProfileSelfLogic.h"
#include "scenes/friends/profile/ProfileSelfModel.h"
#include "scenes/friends/profile/ProfileSelfView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Profile::ProfileSelf {

// The player's own profile: renaming, copying the search id, the shown title, the best records, the
// favourite cards and the social-network link. OnQuit runs once when it has closed, true when the name
// or the shown title changed on the server.
class ProfileSelfController : public UI::UIController<ProfileSelfLogic, ProfileSelfView> {
public:
    using Record = ProfileSelfModel::Record;
    static constexpr const char* PrefabPath = "Common/Profile/UIPopupProfile";
    static constexpr const char* TitleKey = "Profile_0001";
    static constexpr const char* CopiedKey = "Profile_0018";
    static constexpr const char* TitleChangedKey = "Profile_0016";

    // The record is the opener's: the popup writes the new name and the link into it. None, with a
    // warning, when the template or the popup layer is missing.
    static ProfileSelfController* Open(std::shared_ptr<Record> record);
    static ProfileSelfController* Open(const Record& record);

    // The name field's ended edit.
    void OnChangeUserName(const std::string& text);
    void OnClickCopy();
    void OnClickChangeTitleButton();
    void OnClickTwitterLinkButton();
    // The linked account's settings; their close redraws the social block.
    void OnClickTwitterSettingButton();
    // A favourite card slot's tap: to the card collection.
    void OnCardCollection();
    void SetTwitterInfo(const std::optional<std::string>& name, const std::optional<std::string>& iconUrl);
    void SetTwitterLinked(bool linked);
    void SetTwitterPublic(bool isPublic);

    const ProfileSelfModel& Model() const { return *model; }
    bool IsDirty() const { return isDirty; }
    std::function<void(bool isDirty)> OnQuit;

protected:
    void OnDestroy() override;

private:
    void init(std::shared_ptr<Record> record);
    void setUICard();
    void bindName();
    void onOpen();
    void onLinkEnded(bool linked, bool isPublic, const std::optional<std::string>& name,
                     const std::optional<std::string>& iconUrl);
    void OnCloseClick();

    std::optional<ProfileSelfModel> model;
    bool isDirty = false;
};

}  // namespace Brevant::Scenes::Profile::ProfileSelf
