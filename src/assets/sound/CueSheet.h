#pragma once

#include <string>

#include "assets/sound/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/cues/CuePlayer.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::MiddlewareWrapper {

// The one sound source of a registered bank, which it owns.
class CueSheet {
public:
    using Status = Engine::CuePlayerStatus;

    explicit CueSheet(Engine::Ref<Engine::CuePlayer> source) : source(std::move(source)) {}

    SoundSource Play(const std::string& acbName, const std::string& cueName) const {
        return SoundSource::Start(source, acbName, cueName, nullptr);
    }
    // The parameter's selector label is set only when both its selector and label are given.
    SoundSource Play(const std::string& acbName, const std::string& cueName,
                     const Define::SoundDefine::SoundParam& param) const {
        return SoundSource::Start(source, acbName, cueName, &param);
    }
    void Pause(bool paused) const;
    void Stop() const;
    // PlayEnd once the source is gone, so that a wait while it plays ends.
    Status GetStatus() const;
    // Stops the source's sounds, destroys it and forgets it.
    void Destroy();

    Engine::Ref<Engine::CuePlayer> source;
};

}  // namespace Brevant::MiddlewareWrapper
