/*
 * Offers two ways to the same sounds: a method for each preset, for direct calls, and
 * OnAnimationEvent, which finds the preset by the event's name. Both end in the private play,
 * which passes the preset to the sound manager. The component keeps no state of its own, so calls
 * can come in any order and repeated calls are simply passed on again.
 */
#pragma once

#include <optional>
#include <string_view>

#include "assets/soundmanager/SoundManager.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::Common {

// Lets animation clips play the common sound effects: an event named like a preset plays it through
// the sound manager. Only these 35 presets have an event; the others of the set have none.
class MainPresetReceiver : public Engine::Component, public Engine::IAnimationEvents {
public:
    using SoundSource = Core::Manager::SoundManager::SoundSource;
    using MainPreset = Define::SoundDefine::MainPreset;

    // These methods hand back what the sound manager returned, so the caller can keep the handle
    // to stop or pause the sound, and has to check it first because it may be empty. The event
    // path does not go through them: an event named "SeSelect" reaches the same preset through the
    // name table. A new preset therefore needs a method here for direct calls and a table row for
    // clips.
    std::optional<SoundSource> SeSelect() { return play(MainPreset::SeSelect); }
    std::optional<SoundSource> SeCancel() { return play(MainPreset::SeCancel); }
    std::optional<SoundSource> SeOpen() { return play(MainPreset::SeOpen); }
    std::optional<SoundSource> SeClose() { return play(MainPreset::SeClose); }
    std::optional<SoundSource> SeStageProgressJump() { return play(MainPreset::SeStageProgressJump); }
    std::optional<SoundSource> SeStageProgressLand() { return play(MainPreset::SeStageProgressLand); }
    std::optional<SoundSource> SeScoreCountUp() { return play(MainPreset::SeScoreCountUp); }
    std::optional<SoundSource> SeHighScore() { return play(MainPreset::SeHighScore); }
    std::optional<SoundSource> SeGetRankPoint() { return play(MainPreset::SeGetRankPoint); }
    std::optional<SoundSource> SeRankUp() { return play(MainPreset::SeRankUp); }
    std::optional<SoundSource> SeGaugeUp() { return play(MainPreset::SeGaugeUp); }
    std::optional<SoundSource> SeMissionClear() { return play(MainPreset::SeMissionClear); }
    std::optional<SoundSource> SeGetReward() { return play(MainPreset::SeGetReward); }
    std::optional<SoundSource> SeLevelUp() { return play(MainPreset::SeLevelUp); }
    std::optional<SoundSource> SeLevelUnlock() { return play(MainPreset::SeLevelUnlock); }
    std::optional<SoundSource> SeSkillUp() { return play(MainPreset::SeSkillUp); }
    std::optional<SoundSource> SeTeamSetStart() { return play(MainPreset::SeTeamSetStart); }
    std::optional<SoundSource> SeTeamSetEnd() { return play(MainPreset::SeTeamSetEnd); }
    std::optional<SoundSource> SeSceneChangeClose() { return play(MainPreset::SeSceneChangeClose); }
    std::optional<SoundSource> SeSceneChangeOpen() { return play(MainPreset::SeSceneChangeOpen); }
    std::optional<SoundSource> SeGachaBase() { return play(MainPreset::SeGachaBase); }
    std::optional<SoundSource> SeGachaHalo() { return play(MainPreset::SeGachaHalo); }
    std::optional<SoundSource> SeGachaMemberA() { return play(MainPreset::SeGachaMemberA); }
    std::optional<SoundSource> SeGachaMemberB() { return play(MainPreset::SeGachaMemberB); }
    std::optional<SoundSource> SeGachaMemberC() { return play(MainPreset::SeGachaMemberC); }
    std::optional<SoundSource> SeGachaMemberD() { return play(MainPreset::SeGachaMemberD); }
    std::optional<SoundSource> SeGachaMemberE() { return play(MainPreset::SeGachaMemberE); }
    // A preset of its own beside SeGachaMemberE, with its own event name; the exact comparison
    // keeps "SeGachaMemberE" from matching this one.
    std::optional<SoundSource> SeGachaMemberE2() { return play(MainPreset::SeGachaMemberE2); }
    std::optional<SoundSource> SeGachaMemberF() { return play(MainPreset::SeGachaMemberF); }
    std::optional<SoundSource> SeGachaStart() { return play(MainPreset::SeGachaStart); }
    std::optional<SoundSource> SePasteliaGacha() { return play(MainPreset::SePasteliaGacha); }
    std::optional<SoundSource> SeFukubikiGachaA() { return play(MainPreset::SeFukubikiGachaA); }
    std::optional<SoundSource> SeFukubikiGachaB() { return play(MainPreset::SeFukubikiGachaB); }
    std::optional<SoundSource> SeFukubikiGachaC() { return play(MainPreset::SeFukubikiGachaC); }
    std::optional<SoundSource> SeFukubikiGachaD() { return play(MainPreset::SeFukubikiGachaD); }

    // The preset an event of this name plays, if any.
    static std::optional<MainPreset> PresetOf(std::string_view eventName);
    // Returns false for a name without a preset and plays nothing then. The handle of a sound
    // started this way is not kept, so it cannot be stopped through this component.
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    // The one place where this class meets the sound manager, so a change to how its presets are
    // played belongs here. Static, as it needs nothing from the component.
    static std::optional<SoundSource> play(MainPreset preset);
};

}  // namespace Brevant::Common
