/*
 * Starts a cue on a player and relabels it while it sounds; with no player behind the reference,
 * Start returns an empty handle and relabelling does nothing.
 */
#include "assets/sound/SoundSource.h"

namespace Brevant::MiddlewareWrapper {

SoundSource SoundSource::Start(const Engine::Ref<Engine::CuePlayer>& player, const std::string& acbName,
                               const std::string& cueName, const Define::SoundDefine::SoundParam* param) {
    Engine::CuePlayer* own = player.Get();
    if (!own) {
        return {};
    }
    // Bank, cue and label are set before Play, so that the new play starts with them.
    own->SetBank(acbName);
    own->SetCue(cueName);
    if (param && !param->selector.empty() && !param->label.empty()) {
        own->SetSelectorLabel(param->selector, param->label);
    }
    return {player, own->Play()};
}

void SoundSource::SetSelectorLabel(const std::string& selector, const std::string& label) const {
    if (Engine::CuePlayer* own = player.Get()) {
        own->SetSelectorLabel(selector, label);
        own->Update(playback);
    }
}

}  // namespace Brevant::MiddlewareWrapper
