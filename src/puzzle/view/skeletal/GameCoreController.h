#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioPlayer;
class SoundClip;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle::SkeletalComponent {

class SkillAnimController;

// Runs the skill-animation preview: music from a set point, and at each press of its button one play
// of the skill object with the skill's voice, until the object's animation marks its end. It plays
// through the engine's own audio players, not the sound banks.
class GameCoreController : public Engine::Component {
public:
    std::shared_ptr<Engine::SoundClip> _audioClip;
    float audioStartTime = 0.0f;
    std::shared_ptr<const Engine::Template> SkillAnimationObject;
    Engine::Ref<Engine::SceneObject> testSkillAnimation;
    Engine::Ref<Engine::Transform> SkillAnimation;

    void OnPushSkillButton();

    Engine::AudioPlayer* SoundBGM() const { return soundBGM.Get(); }
    Engine::AudioPlayer* SoundSE() const { return soundSE.Get(); }
    Engine::SceneObject* SkillObject() const { return skillObj.Get(); }
    SkillAnimController* SkillController() const { return skillController.Get(); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::AudioPlayer> soundBGM;
    Engine::Ref<Engine::AudioPlayer> soundSE;
    Engine::Ref<Engine::SceneObject> skillObj;
    Engine::Ref<SkillAnimController> skillController;
};

}  // namespace Brevant::Scenes::Puzzle::SkeletalComponent
