#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "scenes/social/link/TwitterLinkOutcome.h"
#include "scenes/social/link/TwitterRelinkModel.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Social {

// The notice that the server has lost the link, opened at once. Relinking goes as in the link popup;
// closing without relinking releases the link, here and on the server, before it reports not linked.
class TwitterRelinkController : public UI::UIController<UI::UITouchCheck::Context, UI::UIDialogView> {
public:
    static constexpr const char* PrefabPath = "Common/SNS/UIPopupAboutTwitterAttention";
    static constexpr const char* TitleKey = "SNS_0000";
    static constexpr const char* authorizeErrorText = "SNS_0002";
    static constexpr const char* baseText =
        "Twitter上のプロフィールを\n【{0}】にしました\n\nMENUのプロフィールより\n公開設定は変更できます";
    static constexpr const char* authorizeSuccessText = "Twitter連携が\n完了しました";

    // None when the template cannot be used.
    static TwitterRelinkController* Open();

    void OnClickRelinkButton();
    const TwitterRelinkModel& Model() const { return *model; }

    TwitterLinkOutcome::OnQuit OnQuit;
    Engine::Ref<UI::UIPopupInner> popup;

protected:
    void OnDestroy() override;

private:
    void onClose();

    std::shared_ptr<TwitterRelinkModel> model = std::make_shared<TwitterRelinkModel>();
};

}  // namespace Brevant::Scenes::Social
