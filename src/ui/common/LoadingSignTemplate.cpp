/*
 * Builds the busy sign's object tree and hands its parts to a `LoadingSign` component on the root.
 * `Build` adds the screen canvas and the corner picture, then creates the component and fills in
 * its fields. `addTumbleon` comes last because it writes the row's canvas, controller and animator
 * into that same component.
 */
#include "ui/common/LoadingSignTemplate.h"

#include <memory>
#include <string>
#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"

#include "engine/animation/AnimationGraph.h"
#include "ui/widgets/LoadingTumbleonController.h"
#include "ui/widgets/LoadingTumbleonView.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {
namespace {

using Scenes::Loading::LoadingTumbleonController;
using Scenes::Loading::LoadingTumbleonView;

// Left, centre and right, side by side above the centred sign.
Engine::Ref<UIImageRootObject> tumbleonSlot(Engine::SceneObject& row, int place) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create("Tumbleon" + std::to_string(place), row.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSize(LoadingSignTemplate::TumbleonSize, LoadingSignTemplate::TumbleonSize);
    // Places 0, 1 and 2 give an x of -120, 0 and 120, so the slots touch without overlapping. The
    // y is 96 + 60 = 156, which leaves their lower edge 96 above the centre.
    rect->SetAnchoredPosition({static_cast<float>(place - 1) * LoadingSignTemplate::TumbleonSize,
                               LoadingSignTemplate::SignSize + LoadingSignTemplate::TumbleonSize * 0.5f});
    return object->AddComponent<UIImageRootObject>();
}

std::shared_ptr<const Engine::AnimationGraph> tumbleonGraph() {
    Engine::AnimatorLayer layer;
    // The graph is one layer with one state and no parameters; the state is given only its name,
    // and its other fields keep their defaults.
    layer.states.push_back({.name = "CharaAnim"});
    return std::make_shared<Engine::AnimationGraph>(std::vector<Engine::AnimatorParameter>{},
                                                    std::vector<Engine::AnimatorLayer>{layer});
}

void addTumbleon(Engine::SceneObject& root, LoadingSign& loading) {
    Engine::SceneObject* row = Engine::SceneObject::Create("Tumbleon", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(row);
    // Anchors on opposite corners with a zero size delta make the row as large as the root, so the
    // slots' centre anchors fall on the middle of the screen.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* view = row->AddComponent<LoadingTumbleonView>();
    view->leftTumbleon = tumbleonSlot(*row, 0);
    view->centerTumbleon = tumbleonSlot(*row, 1);
    view->rightTumbleon = tumbleonSlot(*row, 2);
    auto* controller = row->AddComponent<LoadingTumbleonController>();
    controller->view = view;
    // The row has a canvas of its own beside the root's, and `LoadingSign` holds both, one for the
    // sign and one for the row.
    loading.tumbleonCanvas = row->AddComponent<Engine::Canvas>();
    loading.tumbleonController = controller;
    loading.tumbleonAnim = row->AddComponent<Engine::StateAnimator>();
    loading.tumbleonAnim->SetGraph(tumbleonGraph());
}

}  // namespace

void LoadingSignTemplate::Build(Engine::SceneObject& root) {
    Engine::Canvas* canvas = ScreenCanvas::Add(root);

    Engine::SceneObject* sign = Engine::SceneObject::Create("Loading", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(sign);
    rect->SetAnchorMin({1.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetSize(SignSize, SignSize);
    // Half the sign plus the margin is 48 + 24 = 72. The picture's centre goes that far in from
    // the corner, which leaves 24 clear to its right and below it; x is negative because the
    // anchor is on the right edge.
    const float offset = SignSize * 0.5f + CornerMargin;
    rect->SetAnchoredPosition({-offset, offset});
    sign->AddComponent<Engine::ImageWidget>()->SetSprite(CommonPictures::Sprite("busy"));

    auto* loading = root.AddComponent<LoadingSign>();
    loading->canvas = canvas;
    loading->dispOffWaitSync = HideWaitFrames;
    loading->animator = sign->AddComponent<Engine::StateAnimator>();
    loading->rectLoading = rect;
    loading->raycaster = root.AddComponent<Engine::CanvasHitTest>();
    addTumbleon(root, *loading);
}

}  // namespace Brevant::UI
