/*
 * Loads a stage's background and effect layer through two replaceable loader functions and drives
 * their state machines. Load and LoadEffect only make the request; the callback places the
 * template under its root and stores the animator found there. Until then the matching
 * SetAnimation call is dropped, not remembered, so a state has to be set after arrival.
 */
#include "puzzle/view/effects/StageBgView.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/StageBgEffectObject.h"
#include "assets/loaders/catalog/StageBgObject.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "player/stages/Music.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr const char* kBgAnim = "bgAnim";

// Wraps either catalog loader in the same TemplateLoader shape; `loaderOf` is the asset manager's
// getter for it. The manager is looked up at each load, so building a view does not need one yet.
template <class Loader>
StageBgView::TemplateLoader fromAssetManager(Loader* (Core::Manager::AssetManager::*loaderOf)() const) {
    return [loaderOf](int32_t stageId, std::function<void(const std::shared_ptr<Engine::Template>&)> onLoad) {
        Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
        Loader* loader = assets ? (assets.Get()->*loaderOf)() : nullptr;
        if (loader) {
            loader->LoadAsset(stageId, std::move(onLoad));
        }
    };
}

}  // namespace

StageBgView::StageBgView()
    : loadStageBg(fromAssetManager(&Core::Manager::AssetManager::StageBg)),
      loadStageBgEffect(fromAssetManager(&Core::Manager::AssetManager::StageBgEffect)) {}

// The search includes inactive children. An object without a state machine is still shown, but the
// null result means later animation calls pass it by.
Engine::StateAnimator* StageBgView::place(const std::shared_ptr<Engine::Template>& loaded, Engine::Transform* root) {
    if (!loaded) {
        return nullptr;
    }
    Engine::SceneObject* shown = loaded->Instantiate(root);
    return shown ? shown->GetComponentInChildren<Engine::StateAnimator>(true) : nullptr;
}

void StageBgView::Load(const App::ClientData::Music* music) {
    if (!music || !loadStageBg) {
        return;
    }
    // The callback holds a Ref instead of `this`, because the view may be destroyed before the
    // template arrives; then nothing is placed.
    loadStageBg(music->Id(), [view = Engine::Ref<StageBgView>(this)](const std::shared_ptr<Engine::Template>& bg) {
        if (StageBgView* self = view.Get()) {
            self->animator = place(bg, self->stageBgRoot.Get());
        }
    });
}

void StageBgView::LoadEffect(const App::ClientData::Music* music) {
    if (!music || !loadStageBgEffect) {
        return;
    }
    loadStageBgEffect(music->Id(),
                      [view = Engine::Ref<StageBgView>(this)](const std::shared_ptr<Engine::Template>& effect) {
                          if (StageBgView* self = view.Get()) {
                              self->animatorEffect = place(effect, self->stageBgEffectRoot.Get());
                          }
                      });
}

// Unlike the effect layer, the background has no final state and accepts any change.
void StageBgView::SetAnimation(int32_t state) {
    if (Engine::StateAnimator* background = animator.Get()) {
        background->SetInteger(kBgAnim, state);
    }
}

void StageBgView::SetAnimationEffect(int32_t state) {
    Engine::StateAnimator* effect = animatorEffect.Get();
    // Full gauge is final: after state 2, a call with 1 or 0 changes neither the stored state nor
    // the animator.
    if (!effect || animStateEffect == AnimationStateEffect::GuageMax) {
        return;
    }
    // Recorded only once a layer exists, so a 2 sent too early does not lock the layer.
    animStateEffect = static_cast<AnimationStateEffect>(state);
    effect->SetInteger(kBgAnim, state);
}

}  // namespace Brevant::Scenes::Puzzle
