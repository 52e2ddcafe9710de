/*
 * Builds a screen canvas with the busy picture at its centre, then hands the canvas and the
 * picture's animator to the DownloadSign on the root.
 */
#include "ui/common/DownloadSignTemplate.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/DownloadSign.h"

namespace Brevant::UI {

void DownloadSignTemplate::Build(Engine::SceneObject& root) {
    Engine::Canvas* canvas = ScreenCanvas::Add(root);

    Engine::SceneObject* sign = Engine::SceneObject::Create("Downloading", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(sign);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    // The size here and the hide delay below come from LoadingSignTemplate, so a change there
    // reaches this sign too.
    rect->SetSize(LoadingSignTemplate::SignSize, LoadingSignTemplate::SignSize);
    sign->AddComponent<Engine::ImageWidget>()->SetSprite(CommonPictures::Sprite("busy"));

    auto* download = root.AddComponent<DownloadSign>();
    download->canvas = canvas;
    download->dispOffWaitSync = LoadingSignTemplate::HideWaitFrames;
    // The animator goes on the picture's object, not on the root that carries the canvas.
    download->animator = sign->AddComponent<Engine::StateAnimator>();
}

}  // namespace Brevant::UI
