/*
 * Brings the studio's camera up and passes the page's changes on to the camera view and the two
 * list blocks. A camera start goes through the permission check first and reaches the camera view
 * directly or from the permission answer. The parts are optional: each Ref is tested, and a call
 * on an unset one does nothing.
 */
#include "scenes/social/studio/PageMainSceneCharaView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "platform/permission/RuntimePermission.h"
#include "scenes/social/stage/PageMainSceneCharaCameraView.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Studio {

void PageMainSceneCharaView::OnClickToCamera() {
    using Platform::IRuntimePermission;
    IRuntimePermission& permissions = Platform::RuntimePermission::Get();
    // Level 22 goes straight to the camera, while level 23 without the grant goes on to the
    // request below.
    if (permissions.ApiLevel() < ANDROID_6_API || permissions.HasPermission(IRuntimePermission::Permission::Camera)) {
        ChangeViewToCamera();
        return;
    }
    // The answer arrives through a callback, so the page is held by a Ref that is tested again
    // before use.
    const Engine::Ref<PageMainSceneCharaView> self(this);
    permissions.RequestPermission(IRuntimePermission::Permission::Camera, [self](bool granted) {
        if (!granted) {
            UI::UIDialogOk::Open(PermissionRefusedText, nullptr);
        } else if (self) {
            self->ChangeViewToCamera();
        }
    });
}

void PageMainSceneCharaView::ChangeViewToCamera() {
    if (cameraView) {
        cameraView->initCamera(0);
    }
}

void PageMainSceneCharaView::SetUIMemberModel(const App::ClientData::Member& member) {
    if (cameraView) {
        cameraView->AddModel(member);
    }
}

void PageMainSceneCharaView::SetActiveMemberList(bool flag) {
    if (Core::Manager::ScreenTransitionManager::IsSwitching() || !objList) {
        return;
    }
    // Only y is driven, to 1 or 0; x and z keep their present values.
    const Engine::Vec3 scale = objList->GetTransform()->LocalScale();
    Engine::TweenOptions options;
    options.time = ListTweenSeconds;
    options.ease = flag ? Engine::Ease::OutQuad : Engine::Ease::InQuad;
    Engine::Tweens::ScaleTo(objList.Get(), {scale.x, flag ? 1.0f : 0.0f, scale.z}, options);
}

void PageMainSceneCharaView::SetActiveMemberEditBlock(bool flag) {
    if (objMemberEdit) {
        objMemberEdit->SetActive(flag);
    }
}

}  // namespace Brevant::Scenes::Studio
