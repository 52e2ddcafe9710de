#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "scenes/home/popups/UIPpoupHelperRewardView.h"
#include "services/basic/BasicDataRecords.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"

namespace Brevant::Scenes::Home {

// The thanks for the player's member lent as a helper: how many players it helped and the gold it
// earned, in a close-only frame without a title, with a fanfare as it opens.
class UIPopupHelperRewardController : public UI::UIPopupBaseControllerYes {
public:
    static constexpr const char* PrefabPath = "Home/UIPopupHelperMerit";
    static constexpr const char* CountFormat = "{0}人のユーザーの\n助っ人になりました";

    // None when it cannot be shown: onClose has then run.
    static UIPopupHelperRewardController* Create(const Data::TypeMap::Basic::HelperThanks& helperThanks,
                                                 std::function<void()> onClose);

    Engine::Ref<UIPpoupHelperRewardView> popupView;
};

}  // namespace Brevant::Scenes::Home
