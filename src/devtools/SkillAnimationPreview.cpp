/*
 * Registers the preview scene under its name with a builder that assembles it in code, then starts
 * loading it. The builder makes the controller's object with the music and skill template, then a
 * canvas whose one button passes its clicks to that controller.
 */
#include "devtools/SkillAnimationPreview.h"

#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/ButtonWidget.h"
#include "puzzle/view/skeletal/GameCoreController.h"

namespace Brevant::Support {

namespace {

constexpr float kButtonSize = 240.0f;
constexpr float kButtonFromBottom = 200.0f;

void build(const SkillAnimationPreview::Content& content) {
    using Scenes::Puzzle::SkeletalComponent::GameCoreController;
    Engine::SceneObject* core = Engine::SceneObject::Create("GameCoreController");
    // Both audio players are added before the controller, so they are already on the object when
    // it arrives.
    core->AddComponent<Engine::AudioPlayer>();
    core->AddComponent<Engine::AudioPlayer>();
    auto* controller = core->AddComponent<GameCoreController>();
    controller->_audioClip = content.music;
    controller->audioStartTime = content.musicStartTime;
    controller->SkillAnimationObject = content.skillObject;
    controller->SkillAnimation = Engine::SceneObject::Create("SkillAnimation")->GetTransform();
    controller->testSkillAnimation = Engine::SceneObject::Create("TestSkillAnimation");

    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasHitTest>();
    Engine::SceneObject* button =
        Engine::SceneObject::Create(SkillAnimationPreview::ButtonName, canvas->GetTransform());
    button->AddComponent<Engine::ImageWidget>();
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(button);
    // Both anchors sit on one point, the middle of the canvas's bottom edge, so the size below is
    // the button's whole size, 240 by 240, however wide the canvas is.
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    rect->SetSizeDelta({kButtonSize, kButtonSize});
    rect->SetAnchoredPosition({0.0f, kButtonFromBottom});
    const Engine::Ref<GameCoreController> target(controller);
    // The handler keeps a reference and asks it at each click; when it gives no controller, the
    // click does nothing.
    button->AddComponent<Engine::ButtonWidget>()->Clicked.Connect([target] {
        if (GameCoreController* preview = target.Get()) {
            preview->OnPushSkillButton();
        }
    });
}

}  // namespace

void SkillAnimationPreview::Open(Content content) {
    // The scene's builder owns the content, and build only reads it, so loading the scene again
    // builds from the same music and skill.
    Engine::SceneManager::Register(SceneName, [content = std::move(content)] { build(content); });
    Engine::SceneManager::LoadSceneAsync(SceneName);
}

}  // namespace Brevant::Support
