#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "scenes/friends/profile/ProfileUserTitleModel.h"
#include "scenes/friends/profile/ProfileUserTitleView.h"
#include "services/profile/ProfileMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

// The title selection: the grid of titles, owned and locked, the owned-only switch and Decide, which
// makes the title under the cursor the shown one. The new titles picked during the visit are told to
// the server once, when the popup closes by either button, and the popup closes only once the server has
// taken them. OnQuit runs once after the close with the title the server took, or -1.
class ProfileUserTitleController : public UI::UIController<UI::UITouchCheck::Context, ProfileUserTitleView>,
                                   public UI::IScrollInitializedListener {
public:
    static constexpr const char* PrefabPath = "Common/Profile/UIPopupTitleSelect";
    static constexpr const char* TitleKey = "Profile_0014";
    static constexpr const char* DecideKey = "Common_Decide";

    // None, with a warning, when the template or the popup layer is missing.
    static ProfileUserTitleController* Open(const Data::TypeMap::Profile::ProfileGetTitleDataRes& titles);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;
    // Bound to the owned-only switch.
    void OnToggleGotTitle(bool on);

    const ProfileUserTitleModel& Model() const { return *model; }
    bool IsDisplayGotTitle() const { return isDisplayGotTitle; }
    std::function<void(std::int32_t)> OnQuit;
    Engine::Ref<UI::UIPopupInner> popup;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine fillWhenLoaded(Engine::Ref<ProfileUserTitleController> self);
    void bindRows();
    void setScroll(int line, ScrollListItemProfileUserTitle& row);
    void onSelected(int position, bool on, const std::function<void()>& done);
    ProfileUserTitleModel::TiTleData* shownCell(int position);
    void onYesSuspend(std::function<void()> close);
    void onNoSuspend(std::function<void()> close);
    void clearNewMarks(std::function<void()> close);
    void refused(const std::string& reason);
    void setSounds(bool enabled);
    void refreshRows();
    void onClose();

    std::optional<ProfileUserTitleModel> model;
    bool isDisplayGotTitle = false;
    bool isWaitingLoads = false;
};

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
