#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "scenes/social/link/TwitterLinkModel.h"
#include "scenes/social/link/TwitterLinkOutcome.h"
#include "scenes/social/link/TwitterLinkView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/HeldPopupFrame.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Social {

// The offer to link the social-network account, over its explanation pictures; its frame opens once
// they are in. Its close reports once, after the dialogs of the outcome: (false, false, absent, absent)
// when the link button was never pressed or the link failed, else the choice of the public-or-private
// popup that follows a new link.
class TwitterLinkController : public UI::UIController<UI::UITouchCheck::Context, TwitterLinkView> {
public:
    static constexpr const char* Directory = "Common/SNS";
    static constexpr const char* PrefabPath = "Common/SNS/UIPopupAboutTwitter";
    static constexpr const char* authorizeErrorText = "SNS_0002";
    static constexpr const char* baseText = "SNS_0004";
    static constexpr const char* authorizeSuccessText = "SNS_0001";

    // None when the template cannot be used.
    static TwitterLinkController* Open(TwitterLinkModel::LinkType type);

    void OnClickLinkButton();
    bool IsShown() const { return frame.Frame() != nullptr; }
    const TwitterLinkModel& Model() const { return *model; }

    TwitterLinkOutcome::OnQuit OnQuit;
    Engine::Ref<UI::UIPopupInner> popup;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void onPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures);
    void onClose();

    std::shared_ptr<TwitterLinkModel> model = std::make_shared<TwitterLinkModel>();
    UI::HeldPopupFrame frame;
};

}  // namespace Brevant::Scenes::Social
