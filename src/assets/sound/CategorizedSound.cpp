/*
 * Turns a category into its name and passes volume, mute and pause to VolumeGroups under that
 * name, so a change made through one object holds for the others of the same category. Stop is the
 * exception: it reaches only the player this object was given.
 */
#include "assets/sound/CategorizedSound.h"

#include "engine/audio/VolumeGroups.h"

namespace Brevant::MiddlewareWrapper {

CategorizedSound::CategorizedSound(Define::SoundDefine::Category category,
                                   Engine::Ref<Engine::CuePlayer> source)
    : category(NameOf(category)), source(std::move(source)) {}

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view CategorizedSound::NameOf(Define::SoundDefine::Category category) {
    using Category = Define::SoundDefine::Category;
    switch (category) {
        case Category::BGM:
            return "BGM";
        case Category::SE:
            return "SE";
        case Category::CV:
            return "CV";
        default:
            return "";
    }
}

bool CategorizedSound::IsMute() const {
    return Engine::VolumeGroups::IsMuted(category);
}

float CategorizedSound::Volume() const {
    return Engine::VolumeGroups::Volume(category);
}

void CategorizedSound::SetVolume(float volume) const {
    Engine::VolumeGroups::SetVolume(category, volume);
}

void CategorizedSound::Pause(bool paused) const {
    Engine::VolumeGroups::SetPaused(category, paused);
}

void CategorizedSound::Mute(bool muted) const {
    Engine::VolumeGroups::SetMuted(category, muted);
}

void CategorizedSound::Stop() const {
    // The player may have been destroyed elsewhere; then there is nothing to stop.
    if (Engine::CuePlayer* own = source.Get()) {
        own->Stop();
    }
}

}  // namespace Brevant::MiddlewareWrapper
