/*
 * Stops the running sample and starts a new one when the slider is released, keeping the sound in
 * session state that all instances share.
 */
#include "puzzle/view/popup/UISliderButtonEvent.h"

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Session.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::Scenes::Puzzle {
namespace {

struct LastSample {
    std::optional<MiddlewareWrapper::SoundSource> source;
};

}  // namespace

std::optional<MiddlewareWrapper::SoundSource>& UISliderButtonEvent::source() {
    return Engine::Session::Current().Get<LastSample>().source;
}

void UISliderButtonEvent::OnPointerUp(Engine::PointerEventData& /*data*/) {
    OnReleaseBtn();
}

void UISliderButtonEvent::OnReleaseBtn() {
    if (auto& last = source()) {
        last->Stop();
    }
    // The old sample is already stopped here, so a leader id of 0 ends it and starts nothing new.
    if (leaderMemberId == 0) {
        return;
    }
    source() = Core::Manager::SoundManager::PlayVoice(
        leaderMemberId, Define::SoundDefine::ToVoiceCueName(Define::SoundDefine::VoiceCuePreset::CvGameStart));
}

}  // namespace Brevant::Scenes::Puzzle
