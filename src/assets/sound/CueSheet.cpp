#include "assets/sound/CueSheet.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::MiddlewareWrapper {

void CueSheet::Pause(bool paused) const {
    if (Engine::CuePlayer* own = source.Get()) {
        own->Pause(paused);
    }
}

void CueSheet::Stop() const {
    if (Engine::CuePlayer* own = source.Get()) {
        own->Stop();
    }
}

CueSheet::Status CueSheet::GetStatus() const {
    const Engine::CuePlayer* own = source.Get();
    return own ? own->Status() : Status::PlayEnd;
}

void CueSheet::Destroy() {
    if (Engine::CuePlayer* own = source.Get()) {
        // The component goes at the end of the frame; its sounds go now.
        own->Stop();
        Engine::Destroy(own);
    }
    source.Reset();
}

}  // namespace Brevant::MiddlewareWrapper
