/*
 * Starts the preview's music and builds one skill object up front, which each button press reuses
 * instead of instantiating it again. The component's enabled state marks a running play: OnStart
 * leaves it off, OnPushSkillButton turns it on, and OnUpdate turns it off once the skill
 * controller has raised endFlag.
 */
#include "puzzle/view/skeletal/GameCoreController.h"

#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/log/Debug.h"
#include "puzzle/view/skeletal/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle::SkeletalComponent {

void GameCoreController::OnStart() {
    const std::vector<Engine::AudioPlayer*> players = GetSceneObject()->GetComponents<Engine::AudioPlayer>();
    // The object's audio players are told apart by order alone: the first takes the music, the
    // second the voice. A missing one stays null and is skipped later.
    soundBGM = players.size() > 0 ? players[0] : nullptr;
    soundSE = players.size() > 1 ? players[1] : nullptr;
    if (Engine::AudioPlayer* music = soundBGM.Get()) {
        music->SetClip(_audioClip);
        music->SetStartTime(audioStartTime);
        music->Play();
    }
    if (Engine::SceneObject* test = testSkillAnimation.Get()) {
        test->SetActive(false);
    }
    if (SkillAnimationObject) {
        Engine::SceneObject* skill = SkillAnimationObject->Instantiate();
        skill->GetTransform()->SetParent(SkillAnimation.Get());
        skill->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        skillObj = skill;
        skillController = skill->GetComponent<SkillAnimController>();
        if (SkillAnimController* controller = skillController.Get()) {
            // Runs before the object is switched off below, because the lookup finds active
            // figures.
            controller->setting();
        }
        skill->SetActive(false);
    }
    SetEnabled(false);
}

void GameCoreController::OnPushSkillButton() {
    SetEnabled(true);
    if (Engine::SceneObject* skill = skillObj.Get()) {
        skill->SetActive(true);
    }
    const SkillAnimController* controller = skillController.Get();
    if (Engine::AudioPlayer* voice = soundSE.Get(); voice && controller) {
        voice->SetClip(controller->voiceSE);
        voice->Play();
    }
    ::Debug::Log("スキル演出開始");
}

void GameCoreController::OnUpdate() {
    SkillAnimController* controller = skillController.Get();
    if (!controller || !controller->endFlag) {
        return;
    }
    // Cleared so that the next press does not end at its first update.
    controller->endFlag = false;
    if (Engine::SceneObject* skill = skillObj.Get()) {
        skill->SetActive(false);
    }
    SetEnabled(false);
    ::Debug::Log("スキル演出終了");
}

}  // namespace Brevant::Scenes::Puzzle::SkeletalComponent
