/*
 * Translates the name of an animation event into a preset through a fixed table and plays it,
 * leaving events with other names unhandled.
 */
#include "assets/soundmanager/MainPresetReceiver.h"

#include <array>
#include <utility>

namespace Brevant::Common {
namespace {

using Preset = Define::SoundDefine::MainPreset;

// Names must equal the clips' event names exactly, case included. The size has to follow the rows:
// one row too many does not compile, while one too few leaves a last pair with an empty name,
// which an event without a name would match.
constexpr std::array<std::pair<std::string_view, Preset>, 35> kEvents{{
    {"SeSelect", Preset::SeSelect},
    {"SeCancel", Preset::SeCancel},
    {"SeOpen", Preset::SeOpen},
    {"SeClose", Preset::SeClose},
    {"SeStageProgressJump", Preset::SeStageProgressJump},
    {"SeStageProgressLand", Preset::SeStageProgressLand},
    {"SeScoreCountUp", Preset::SeScoreCountUp},
    {"SeHighScore", Preset::SeHighScore},
    {"SeGetRankPoint", Preset::SeGetRankPoint},
    {"SeRankUp", Preset::SeRankUp},
    {"SeGaugeUp", Preset::SeGaugeUp},
    {"SeMissionClear", Preset::SeMissionClear},
    {"SeGetReward", Preset::SeGetReward},
    {"SeLevelUp", Preset::SeLevelUp},
    {"SeLevelUnlock", Preset::SeLevelUnlock},
    {"SeSkillUp", Preset::SeSkillUp},
    {"SeTeamSetStart", Preset::SeTeamSetStart},
    {"SeTeamSetEnd", Preset::SeTeamSetEnd},
    {"SeSceneChangeClose", Preset::SeSceneChangeClose},
    {"SeSceneChangeOpen", Preset::SeSceneChangeOpen},
    {"SeGachaBase", Preset::SeGachaBase},
    {"SeGachaHalo", Preset::SeGachaHalo},
    {"SeGachaMemberA", Preset::SeGachaMemberA},
    {"SeGachaMemberB", Preset::SeGachaMemberB},
    {"SeGachaMemberC", Preset::SeGachaMemberC},
    {"SeGachaMemberD", Preset::SeGachaMemberD},
    {"SeGachaMemberE", Preset::SeGachaMemberE},
    {"SeGachaMemberE2", Preset::SeGachaMemberE2},
    {"SeGachaMemberF", Preset::SeGachaMemberF},
    {"SeGachaStart", Preset::SeGachaStart},
    {"SePasteliaGacha", Preset::SePasteliaGacha},
    {"SeFukubikiGachaA", Preset::SeFukubikiGachaA},
    {"SeFukubikiGachaB", Preset::SeFukubikiGachaB},
    {"SeFukubikiGachaC", Preset::SeFukubikiGachaC},
    {"SeFukubikiGachaD", Preset::SeFukubikiGachaD},
}};

}  // namespace

std::optional<Preset> MainPresetReceiver::PresetOf(std::string_view eventName) {
    // A linear search that ends at the first match: "SeRankUp" is found at the tenth row, an
    // unknown name after all 35.
    for (const auto& [name, preset] : kEvents) {
        if (name == eventName) {
            return preset;
        }
    }
    return std::nullopt;
}

bool MainPresetReceiver::OnAnimationEvent(const Engine::AnimationEvent& event) {
    const std::optional<Preset> preset = PresetOf(event.name);
    if (!preset) {
        return false;
    }
    play(*preset);
    // True means that the name was known, not that a sound started: the result of play is dropped,
    // so an empty one goes unnoticed here.
    return true;
}

std::optional<MainPresetReceiver::SoundSource> MainPresetReceiver::play(Preset preset) {
    return Core::Manager::SoundManager::PlayPreset(preset);
}

}  // namespace Brevant::Common
