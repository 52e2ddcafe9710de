#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "framework/scene/PageBaseView.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Scene {

// The title page: the client version and the cached player's id, the normal or the collaboration art,
// the support and sign-in buttons, and the title animation.
class PageMainSceneTitleView : public PageBaseView {
public:
    // The collaboration art of the first and of the second idol group.
    static constexpr std::string_view AssetNameOrbetta = "homebgimage00000002";
    static constexpr std::string_view AssetNameSelvarra = "homebgimage00000003";
    static constexpr std::string_view TopTrigger = "Top";

    void Init(std::shared_ptr<PageBase> page) override;

    // The normal art without either flag, else the collaboration art of the group flagged first.
    void SetActiveCollabo(bool isOrbetta, bool isSelvarra);
    void PlayTopAnim();
    // The support and sign-in buttons and the objects that go with them; the others take the opposite.
    void SetSupportButtons(bool visible);
    void ShowSignedIn(bool signedIn);

    // The whole screen: a tap on it starts.
    Engine::Ref<UI::UIButton> startButton;
    Engine::Ref<Engine::TextWidget> applicationVarsionText;
    Engine::Ref<Engine::TextWidget> userIdText;
    // The sign-in button's picture, which shows signInImage or signOutImage.
    Engine::Ref<Engine::ImageWidget> gpsButton;
    std::shared_ptr<Engine::Sprite> signInImage;
    std::shared_ptr<Engine::Sprite> signOutImage;
    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<Engine::SceneObject> objSupportButton;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objColabo;
    Engine::Ref<UI::UIImageRootObject> imageBgOrbetta;
    Engine::Ref<UI::UIImageRootObject> imageBgSelvarra;
    std::vector<Engine::Ref<Engine::SceneObject>> objOpen;
    std::vector<Engine::Ref<Engine::SceneObject>> objClose;
};

}  // namespace Brevant::Core::Scene
