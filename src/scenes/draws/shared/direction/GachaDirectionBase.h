#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ButtonWidget.h"
#include "foundation/presentation/RootObject.h"
#include "scenes/draws/shared/direction/GachaDirectionEnding.h"
#include "scenes/draws/shared/direction/IGachaDirectionModel.h"
#include "scenes/draws/shared/direction/IGachaDirector.h"
#include "scenes/draws/shared/direction/IGachaTrigger.h"

namespace Brevant::Scenes::Gacha {

// What the three machines share: the loading, with the control enabled once everything is in, the
// wait for the result animation's end, and the one ending (see GachaDirectionEnding). Every wait
// counts the frames' scaled seconds, so a frame of no length moves nothing on.
template <class Trigger>
class GachaDirectionBase : public Engine::Component, public IGachaDirector, public IGachaDirectionModel {
public:
    std::vector<Engine::Ref<Engine::LayoutRect>> resizeIOSX;
    Engine::Ref<Engine::Renderer> footStallRenderer;
    Engine::Ref<UI::UIMemberInfomationModelShadow> shadow;
    Engine::Ref<Engine::Transform> characterRoot;
    Engine::Ref<Engine::Renderer> windowRenderer;
    Engine::Ref<Trigger> gachaTrigger;
    Engine::Ref<Engine::StateAnimator> animator;
    // Seconds from the result's start to the wait for its end, and from its end to the ending.
    float endTapWaitTime = 1.0f;
    float autoEndWaitTime = 1.0f;

    std::int32_t TotalPlayCount = 0;

    Engine::Ref<Engine::Transform> ModelParent() const override { return characterRoot; }
    Engine::Ref<Engine::Renderer> FootStallRenderer() const override { return footStallRenderer; }
    Engine::Ref<Engine::Renderer> WindowRenderer() const override { return windowRenderer; }
    Engine::Ref<UI::UIMemberInfomationModelShadow> ModelShadow() const override { return shadow; }

    void Initialize(std::unique_ptr<IGachaDirectionLoader> loader,
                    GachaDirectionFactory::DirectionParam param) override {
        param_ = param;
        TotalPlayCount = param.playCount;
        loader_ = std::move(loader);
        if (auto* trigger = gachaTrigger.Get()) {
            trigger->Initialize([this](float ratio) { onTriggerMoved(ratio); }, [this] { onGachaTriggered(); });
        }
        onInitialize();
        if (loader_) loader_->LoadAssetBundle(*this, param.gachaId, param.memberId);
        phase_ = Phase::Loading;
        fitSafeArea();
        // A machine whose assets are in at once is controllable before its first frame.
        checkLoaded();
    }
    void SetOnFinish(std::function<void()> onFinish) override { ending_.SetOnFinish(std::move(onFinish)); }
    void Dispose() override {
        onDispose();
        loader_.reset();
        ending_.SetOnFinish(nullptr);
    }

    // The skip button stops answering, and the machine ends, whatever it was doing.
    void OnSkip(Engine::ButtonWidget* skipButton) {
        if (skipButton) skipButton->SetInteractable(false);
        endDirection();
    }

    const GachaDirectionFactory::DirectionParam& Param() const { return param_; }
    bool IsEnding() const { return ending_.IsEnding(); }

protected:
    virtual void onInitialize() {}
    virtual void onEndLoadAssetBundle() {}
    virtual void onDispose() {
        if (auto* object = GetSceneObject()) Engine::Destroy(object);
    }
    virtual void onTriggerMoved(float /*ratio*/) {}
    virtual void onGachaTriggered() {}
    // The result has played for endTapWaitTime: the wait for its end begins.
    virtual void onEndTapWait() {}

    // After endTapWaitTime, wait for the end of the result animation, then autoEndWaitTime more, then
    // end.
    void startEndWait() {
        if (ending_.IsEnding()) return;
        phase_ = Phase::TapWait;
        left_ = endTapWaitTime;
    }
    void endDirection() {
        if (ending_.IsEnding()) return;
        phase_ = Phase::Ended;
        if (auto* trigger = gachaTrigger.Get()) trigger->SetControllable(false);
        ending_.End();
    }

    void OnUpdate() override {
        const float delta = Engine::Time::DeltaTime();
        switch (phase_) {
            case Phase::Loading: checkLoaded(); break;
            case Phase::TapWait:
                if (countDown(delta)) {
                    phase_ = Phase::AnimationEnd;
                    onEndTapWait();
                }
                break;
            case Phase::AnimationEnd:
                if (animationEnded()) {
                    phase_ = Phase::AutoEnd;
                    left_ = autoEndWaitTime;
                }
                break;
            case Phase::AutoEnd:
                if (countDown(delta)) endDirection();
                break;
            case Phase::Idle:
            case Phase::Controllable:
            case Phase::Ended: break;
        }
    }

private:
    enum class Phase { Idle, Loading, Controllable, TapWait, AnimationEnd, AutoEnd, Ended };

    void checkLoaded() {
        if (phase_ != Phase::Loading || !loader_ || !loader_->IsEndLoad()) return;
        phase_ = Phase::Controllable;
        if (auto* trigger = gachaTrigger.Get()) trigger->EnableTrigger();
        onEndLoadAssetBundle();
    }
    bool countDown(float delta) {
        left_ -= delta;
        return left_ <= 0.0f && delta > 0.0f;
    }
    bool animationEnded() const {
        const auto* machine = animator.Get();
        return !machine || machine->LayerCount() == 0 || machine->GetCurrentState(0).normalizedTime >= 1.0f;
    }
    void fitSafeArea() const {
        std::vector<Engine::LayoutRect*> rects;
        for (const auto& rect : resizeIOSX) {
            if (auto* r = rect.Get()) rects.push_back(r);
        }
        Common::Utility::RootObject::ResizeiPhoneX(rects);
    }

    GachaDirectionFactory::DirectionParam param_;
    std::unique_ptr<IGachaDirectionLoader> loader_;
    GachaDirectionEnding ending_;
    Phase phase_ = Phase::Idle;
    float left_ = 0.0f;
};

}  // namespace Brevant::Scenes::Gacha
