#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class StateAnimator;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Music;
}

namespace Brevant::Scenes::Puzzle {

// The background of the played stage and its optional effect layer, each a template loaded by the
// stage's id whose state machine follows showtime through "bgAnim". The effect layer stays at gauge
// full once it has got there.
class StageBgView : public Engine::Component {
public:
    enum class AnimationState : int32_t { Normal = 0, ShowTime = 1 };
    enum class AnimationStateEffect : int32_t { Normal = 0, ShowTime = 1, GuageMax = 2 };

    // Asks for a stage's template and calls back once with it, or with none.
    using TemplateLoader =
        std::function<void(int32_t stageId, std::function<void(const std::shared_ptr<Engine::Template>&)>)>;

    StageBgView();

    Engine::Ref<Engine::Transform> stageBgRoot;
    Engine::Ref<Engine::Transform> stageBgEffectRoot;
    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<Engine::StateAnimator> animatorEffect;
    // The asset manager's stage background and effect loaders unless replaced.
    TemplateLoader loadStageBg;
    TemplateLoader loadStageBgEffect;

    // Nothing without a stage.
    void Load(const App::ClientData::Music* music);
    void LoadEffect(const App::ClientData::Music* music);
    // Nothing until the background has arrived.
    void SetAnimation(int32_t state);
    // Nothing until the effect layer has arrived, and nothing at all once it is at gauge full.
    void SetAnimationEffect(int32_t state);

    AnimationStateEffect AnimStateEffect() const { return animStateEffect; }

private:
    // Places what arrives under `root`; none when nothing came or the view has gone.
    static Engine::StateAnimator* place(const std::shared_ptr<Engine::Template>& loaded, Engine::Transform* root);

    AnimationStateEffect animStateEffect = AnimationStateEffect::Normal;
};

}  // namespace Brevant::Scenes::Puzzle
