#include "ui/common/LoadingSignTemplate.h"

#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {

void LoadingSignTemplate::Build(Engine::SceneObject& root) {
    Engine::Canvas* canvas = ScreenCanvas::Add(root);

    Engine::SceneObject* sign = Engine::SceneObject::Create("Loading", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(sign);
    rect->SetAnchorMin({1.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetSize(SignSize, SignSize);
    const float offset = SignSize * 0.5f + CornerMargin;
    rect->SetAnchoredPosition({-offset, offset});
    sign->AddComponent<Engine::ImageWidget>()->SetSprite(CommonPictures::Sprite("busy"));

    auto* loading = root.AddComponent<LoadingSign>();
    loading->canvas = canvas;
    loading->dispOffWaitSync = HideWaitFrames;
    loading->animator = sign->AddComponent<Engine::StateAnimator>();
    loading->rectLoading = rect;
    loading->raycaster = root.AddComponent<Engine::CanvasHitTest>();
}

}  // namespace Brevant::UI
