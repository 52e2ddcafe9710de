#pragma once

#include "engine/core/Ref.h"
#include "framework/scene/PageBaseView.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::Scenes::Studio {

class PageMainSceneCharaCameraView;

// The studio's page face, also the title camera's: the stage, the member list block and the member edit
// block, and the camera start behind the phone's permission question.
class PageMainSceneCharaView : public Core::Scene::PageBaseView {
public:
    // The phone level from which the camera permission is asked at run time.
    static constexpr int ANDROID_6_API = 23;
    static constexpr const char* PermissionRefusedText =
        "Androidの機能の使用が許可されませんでした。\n機能を使用する場合は、Android端末の\n「設定→アプリ→ぽてりん→許可」から変更してください";
    static constexpr float ListTweenSeconds = 0.2f;

    void OnClickToCamera();
    void ChangeViewToCamera();
    void SetUIMemberModel(const App::ClientData::Member& member);
    // Folds the member list open (true) or shut, unless a scene change runs.
    void SetActiveMemberList(bool flag);
    void SetActiveMemberEditBlock(bool flag);

    Engine::Ref<PageMainSceneCharaCameraView> cameraView;
    Engine::Ref<Engine::SceneObject> objList;
    Engine::Ref<Engine::SceneObject> objMemberEdit;
};

}  // namespace Brevant::Scenes::Studio
