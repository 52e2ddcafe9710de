/*
 * Fills the follow page from a helper and switches its buttons and tutorial arrow. Init writes the
 * texts and title first, then sets up the member picture, and starts the entrance last. Widgets
 * that are not bound are skipped, so a layout may leave some out.
 */
#include "scenes/result/follow/UIFollowView.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult::Follow {
namespace {

void showTitle(const Engine::Ref<Engine::SceneObject>& imageTitle, std::int32_t titleMstId) {
    auto* image = imageTitle->GetComponent<Engine::ImageWidget>();
    // The widget is switched off for an id of 0 or less, so a title from an earlier helper does
    // not stay visible.
    if (image) {
        image->SetEnabled(titleMstId > 0);
    }
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (titleMstId <= 0 || !assets) {
        return;
    }
    assets->TitleIcon()->LoadSprite(titleMstId, [imageTitle](const std::shared_ptr<Engine::Sprite>& sprite) {
        if (imageTitle && sprite) {
            // The image widget is looked up again when the sprite arrives, since the object may
            // have changed or gone during the load.
            if (auto* shown = imageTitle->GetComponent<Engine::ImageWidget>()) {
                shown->SetSprite(sprite);
            }
        }
    });
}

}  // namespace

void UIFollowView::Init(const std::shared_ptr<App::ClientData::Helper>& helper) {
    // With no helper the texts keep what the layout holds, but the icon below still receives the
    // null and turns its costume off.
    if (helper) {
        setHelper(*helper);
    }
    if (helperIcon) {
        helperIcon->Init(helper);
    }
    PlayEnter(nullptr);
}

void UIFollowView::setHelper(const App::ClientData::Helper& helper) {
    UI::SetTextIfPresent(textStar, std::to_string(helper.Star()));
    UI::SetTextIfPresent(textName, helper.Name());
    UI::SetTextIfPresent(helperLevel, Localizer::LocalizeUtil::GetString("Common_Lv", helper.MemberLevel()));
    UI::SetTextIfPresent(textSkilLevel, std::to_string(helper.PassiveSkill().CurrentLevel()));
    UI::SetTextIfPresent(textSkilDescription, helper.PassiveSkill().Name());
    if (imageTitle) {
        showTitle(imageTitle, helper.TitleMstId());
    }
}

void UIFollowView::SetActiveTutorialArrow(bool on) {
    if (objTutorialArrow) {
        objTutorialArrow->SetActive(on);
    }
}

void UIFollowView::SetFollowBtnInteractable(bool on) {
    if (followBtn) {
        followBtn->SetInteractable(on);
    }
}

void UIFollowView::SetCloseBtnInteractable(bool on) {
    if (btnClose) {
        btnClose->SetInteractable(on);
    }
}

// The answer comes from the shared popup animation state, not from this view, which is why no
// instance is needed.
bool UIFollowView::IsTweening() {
    return UI::PopUpAnimeParameter::IsProgress();
}

}  // namespace Brevant::Scenes::GameResult::Follow
