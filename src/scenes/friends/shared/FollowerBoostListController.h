#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "scenes/friends/boost/FollowerBoostListLogic.h"
#include "scenes/friends/boost/FollowerBoostListView.h"
#include "services/boost/FollowerBoostMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Friends {

// The cheering-boost list popup: the own boost and the boosts the player receives, in the list's order.
// Its close waits for the boost count, which it reports once it has gone.
class FollowerBoostListController : public UI::UIController<FollowerBoostListLogic, FollowerBoostListView>,
                                    public UI::IScrollInitializedListener {
public:
    using ListRes = Data::TypeMap::FollowerBoost::GetFollowerBoostListRes;
    using CountRes = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    static constexpr const char* PrefabPath = "FollowerBoost/UIPopUpFollowerBoost";
    static constexpr const char* TitleKey = "FollowerBoost_0012";

    // None, with a warning, when the template or the popup layer is missing.
    static FollowerBoostListController* Open(ListRes listAnswer);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;
    // Closes as the frame's close button does: the count is asked first; OnQuit runs once the popup has
    // gone, with the count, or not at all when the count was refused.
    void Close();

    const FollowerBoostListModel& Model() const { return *context().model; }
    std::function<void(const CountRes&)> OnQuit;

protected:
    void OnDestroy() override;

private:
    void holdCloseForCount(std::function<void()> proceed);
    void onClose();

    std::optional<CountRes> countResponse;
    Engine::Ref<UI::UIPopupFramePrefab> frame;
};

}  // namespace Brevant::Scenes::Friends
