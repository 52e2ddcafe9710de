#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "scenes/friends/shared/ProfileGetTitleModel.h"
#include "scenes/friends/shared/ProfileGetTitleView.h"
#include "scenes/friends/shared/ScrollListItemProfileGetTitle.h"
#include "services/basic/BasicDataRecords.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Friends {

// The popup of titles the player has just earned, three a line, with a button to the own profile where
// the shown title is changed. It tells its opener once, when it has closed.
class ProfileGetTitleController : public UI::UIController<UI::UITouchCheck::Context, ProfileGetTitleView>,
                                  public UI::IScrollInitializedListener {
public:
    using Titles = std::vector<Data::TypeMap::Basic::PopTitle>;
    static constexpr const char* PrefabPath = "Common/Profile/UIPopUpAchievementGet";
    static constexpr const char* TitleKey = "Profile_0000";

    // None, with a warning, when the template or the popup layer is missing.
    static ProfileGetTitleController* Open(Titles titles);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;
    // The own profile opens on top, this popup staying below it.
    void OnClickSetTitle();
    // Closes the frame as its close button does; OnQuit runs once it has gone.
    void Close();

    const Titles& Shown() const { return titles; }
    const ProfileGetTitleModel& Model() const { return *model; }
    std::function<void()> OnQuit;

protected:
    void OnDestroy() override;

private:
    void onClose();

    Titles titles;
    std::optional<ProfileGetTitleModel> model;
    Engine::Ref<UI::UIPopupFramePrefab> frame;
};

}  // namespace Brevant::Scenes::Friends
