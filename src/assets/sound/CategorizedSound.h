#pragma once

#include <string>
#include <string_view>

#include "assets/sound/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/cues/CuePlayer.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::MiddlewareWrapper {

// A sound source bound to one category, "BGM", "SE" or "CV": volume, mute and pause act on the whole
// category. (The low-latency playback switch of the phone's sound output has no counterpart here.)
class CategorizedSound {
public:
    CategorizedSound(Define::SoundDefine::Category category, Engine::Ref<Engine::CuePlayer> source);

    // The category's name in the sound configuration: the member's name, "BGM", "SE" or "CV".
    static std::string_view NameOf(Define::SoundDefine::Category category);

    bool IsMute() const;
    float Volume() const;
    void SetVolume(float volume) const;
    SoundSource Play(const std::string& acbName, const std::string& cueName) const {
        return SoundSource::Start(source, acbName, cueName, nullptr);
    }
    SoundSource Play(const std::string& acbName, const std::string& cueName,
                     const Define::SoundDefine::SoundParam& param) const {
        return SoundSource::Start(source, acbName, cueName, &param);
    }
    void Pause(bool paused) const;
    void Mute(bool muted) const;
    void Stop() const;

    std::string category;
    Engine::Ref<Engine::CuePlayer> source;
};

}  // namespace Brevant::MiddlewareWrapper
