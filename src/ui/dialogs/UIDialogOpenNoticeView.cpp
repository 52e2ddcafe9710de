#include "ui/dialogs/UIDialogOpenNoticeView.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"

namespace Brevant::UI {

void UIDialogOpenNoticeView::Show(const std::string& assetBundleName) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeOpen);
    if (popupAnim) {
        popupAnim->StartAnim(PopUpAnimeParameter::AnimType::In, 0);
    }
    if (noticeImage) {
        noticeImage->ReplaceTexture(TextureType::OpenNotice, assetBundleName);
    }
}

void UIDialogOpenNoticeView::Hide(std::function<void()> finish) {
    // An animator without an exit never reports one: the notice would stay for good.
    if (!popupAnim || !popupAnim->StartAnim(PopUpAnimeParameter::AnimType::Out, 0)) {
        finish();
        return;
    }
    popupAnim->SetOnEnd(std::move(finish));
}

}  // namespace Brevant::UI
