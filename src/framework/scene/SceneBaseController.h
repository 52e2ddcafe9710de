#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/input/BackkeyRouting.h"
#include "framework/input/TouchManager.h"
#include "framework/navigation/ISceneCtrl.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneAssetsLoader.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseView.h"
#include "framework/scene/SceneDebugHooks.h"

namespace Brevant::Core::Scene {

// The controller of a scene, over its model (a SceneBase) and its view (a SceneBaseView). When the scene
// is built it announces itself to the scene switch, stops its per-frame work and loads the scene's asset
// set; once the set is there it gets the page index and the arguments of the switch through init() and
// works again. Every frame it polls the back key. An override of OnCreate, OnUpdate or OnDestroy calls
// this class's first.
template <class Scene, class SceneView>
class SceneBaseController : public Engine::Component, public ISceneCtrl {
public:
    Engine::SceneObject* sceneObject() override { return GetSceneObject(); }
    std::shared_ptr<BasePageParamer> pageParameter() override { return parameter; }
    Engine::Camera* SceneCamera() override { return sceneCamera.Get(); }

    // The scene's back-key routine.
    void invokeBackkey() {
        if (BackkeyRouting::IsHeldByScreen() || BackkeyRouting::IsHeldByPopupAnimation(typeName())) {
            return;
        }
        BackkeyRouting::OfferToButtons(typeName(), [this] { onBackKey(); });
    }

    // Developer hooks: the debug menu, and a login for a scene started on its own in development.
    virtual void DebugInitialize() {
        OpenDebugWindow();
        SceneDebugHooks::LoginIfStartedAlone();
    }
    virtual void OpenDebugWindow() {
        if (Engine::Ref<Engine::SceneObject> menu = SceneDebugHooks::OpenDebugMenu()) {
            debugMenu = menu;
        }
    }

    std::shared_ptr<Scene> scene;
    std::shared_ptr<SceneView> sceneView;
    std::shared_ptr<BasePageParamer> parameter;
    Engine::Ref<Engine::Camera> sceneCamera;
    Engine::Ref<Engine::SceneObject> sceneAsset;
    Engine::Ref<Engine::SceneObject> debugMenu;

protected:
    // The scene's entry point, once its asset set has been handled.
    virtual void init(int /*pageIndex*/, std::shared_ptr<SceneArgs> /*args*/) {}
    // The scene's reaction to a back key that no button took.
    virtual void onBackKey() {}

    void OnCreate() override {
        Manager::ScreenTransitionManager::NoticeSceneAwake(this);
        SetEnabled(false);
        PellamMC::SceneAssetsLoader::Load([self = Engine::Ref<SceneBaseController>(this)](
                                              Engine::SceneObject* set) { onAssetSetLoaded(self, set); });
    }

    // A controller without a model stops its per-frame work, back-key polling included, after this.
    void OnStart() override { SetEnabled(scene != nullptr); }

    void OnUpdate() override {
        if (Manager::TouchManager::BeganBackKey()) {
            invokeBackkey();
        }
    }

    void OnDestroy() override {
        // A set that made itself persistent is no longer this scene's to destroy.
        if (sceneAsset && sceneAsset->SceneName() == Engine::SceneManager::ActiveSceneName()) {
            Engine::Destroy(sceneAsset);
        }
        sceneAsset = nullptr;
        if (debugMenu) {
            Engine::Destroy(debugMenu);
        }
        debugMenu = nullptr;
    }

private:
    static void onAssetSetLoaded(const Engine::Ref<SceneBaseController>& self, Engine::SceneObject* set) {
        if (!self) {
            // The scene went before its set arrived; the set has nobody to serve.
            Engine::Destroy(set);
            return;
        }
        self->sceneAsset = set;
        int page = 0;
        std::shared_ptr<SceneArgs> args;
        if (Engine::Ref<Manager::ScreenTransitionManager> transitions =
                Manager::ScreenTransitionManager::Instance()) {
            page = transitions->Page;
            args = transitions->SceneArgs();
        }
        self->init(page, std::move(args));
        self->SetEnabled(true);
    }

    std::string typeName() const { return Engine::TypeName(typeid(*this)); }
};

}  // namespace Brevant::Core::Scene
