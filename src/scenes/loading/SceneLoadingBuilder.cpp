/*
 * Creates the loading scene's objects in code and wires them together by filling the public
 * references of the view and the controller. The view is completed first with its two layouts and
 * the movie, then handed to the controller along with the two child controllers. Nothing is
 * started here: the bars, texts and player are only connected, and the controller's init later
 * drives them.
 */
#include "scenes/loading/SceneLoadingBuilder.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "framework/startup/StartupScenes.h"
#include "scenes/loading/SceneLoadingController.h"

namespace Brevant::Scenes::Loading {
namespace {

// One layout: its bar and its percentage.
Engine::SceneObject* layout(const char* name, Engine::Transform* parent,
                            Engine::Ref<Engine::SliderWidget>& slider,
                            Engine::Ref<Engine::TextWidget>& text) {
    // Returns the layout's root, which the view keeps as the object for that layout, while the bar
    // and text go out through the two reference parameters.
    Engine::SceneObject* root = Engine::SceneObject::Create(name, parent);
    auto* bar =
        Engine::SceneObject::Create("Slider", root->GetTransform())->AddComponent<Engine::SliderWidget>();
    // Matches the ratios the controller reports, from 0 for nothing loaded to 1 for done.
    bar->SetRange(0.0f, 1.0f);
    slider = bar;
    text = Engine::SceneObject::Create("Text", root->GetTransform())->AddComponent<Engine::TextWidget>();
    return root;
}

// Gives the movie a canvas separate from the scene's, so that it can be switched on and off
// without affecting the layouts. The canvas goes out through the reference parameter and the
// player is returned.
Engine::Ref<MoviePlayer> movie(Engine::Transform* parent, Engine::Ref<Engine::Canvas>& canvas,
                               const std::string& moviePath) {
    Engine::SceneObject* movieRoot = Engine::SceneObject::Create("Movie", parent);
    auto* movieCanvas = movieRoot->AddComponent<Engine::Canvas>();
    // Shown only while the movie plays.
    movieCanvas->SetEnabled(false);
    canvas = movieCanvas;
    return Core::Scene::StartupScenes::BuildMovie(movieRoot->GetTransform(), moviePath);
}

}  // namespace

void SceneLoadingBuilder::Build(const std::string& moviePath) {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* view = root->AddComponent<SceneLoadingView>();
    // Each layout has its own bar and text, so the calls must be given different view fields;
    // passing the same pair twice would leave one layout unconnected.
    view->objNormal = layout("Normal", root->GetTransform(), view->loadingSlider, view->loadingText);
    view->objCollabo = layout("Collabo", root->GetTransform(), view->loadingSliderColabo, view->textParsent);
    view->moviePlayer = movie(root->GetTransform(), view->movieCanvas, moviePath);

    auto* controller = root->AddComponent<SceneLoadingController>();
    // The controller reaches the bars and the movie through this reference alone, and skips those
    // steps when it is empty.
    controller->view = view;
    controller->tumbleonController = Engine::SceneObject::Create("Tumbleon", root->GetTransform())
                                         ->AddComponent<LoadingTumbleonController>();
    controller->profileController = Engine::SceneObject::Create("Profile", root->GetTransform())
                                        ->AddComponent<LoadingProfileController>();
}

}  // namespace Brevant::Scenes::Loading
