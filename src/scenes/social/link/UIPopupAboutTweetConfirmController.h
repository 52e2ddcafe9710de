#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/social/link/UIPopupAboutTweetConfirmView.h"

namespace Brevant::Scenes::Social {

// The last look at a status before it is posted; it posts nothing itself. Yes runs OnTweet, No and the
// close run OnCancel.
class UIPopupAboutTweetConfirmController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Common/SNS/UIPopupAboutTweetConfirm";
    static constexpr const char* TitleKey = "FollowerBoost_0012";

    // None, with OnCancel run, when the template cannot be used.
    static UIPopupAboutTweetConfirmController* Open(const std::string& message, std::function<void()> OnTweet,
                                                    std::function<void()> OnCancel);

    Engine::Ref<UIPopupAboutTweetConfirmView> view;
};

}  // namespace Brevant::Scenes::Social
