/*
 * Hands settings to the current AudioState, which holds the groups and the master volume. Setters
 * go through changeGroup, which alters a group and then has its plays refreshed; getters go
 * through readGroup, which falls back on default values.
 */
#include "engine/audio/VolumeGroups.h"

#include <algorithm>

#include "engine/audio/AudioState.h"

namespace Engine {
namespace {

// Does nothing when Group gives none. Refresh must follow the change, or it would work from the
// old values.
template <class Change>
void changeGroup(const std::string& name, Change change) {
    AudioState& audio = AudioState::Current();
    if (VolumeGroup* group = audio.Group(name)) {
        change(*group);
        audio.Refresh(group);
    }
}

// Returns a reference, so the fallback is static and outlives the call.
const VolumeGroup& readGroup(const std::string& name) {
    static const VolumeGroup kUnset;
    const VolumeGroup* group = AudioState::Current().FindGroup(name);
    return group ? *group : kUnset;
}

}  // namespace

void VolumeGroups::SetVolume(const std::string& group, float volume) {
    // 1.5 is stored as 1 and -0.2 as 0.
    changeGroup(group, [volume](VolumeGroup& g) { g.volume = std::clamp(volume, 0.0f, 1.0f); });
}

float VolumeGroups::Volume(const std::string& group) {
    return readGroup(group).volume;
}

void VolumeGroups::SetMuted(const std::string& group, bool muted) {
    changeGroup(group, [muted](VolumeGroup& g) { g.muted = muted; });
}

bool VolumeGroups::IsMuted(const std::string& group) {
    return readGroup(group).muted;
}

void VolumeGroups::SetPaused(const std::string& group, bool paused) {
    changeGroup(group, [paused](VolumeGroup& g) { g.paused = paused; });
}

bool VolumeGroups::IsPaused(const std::string& group) {
    return readGroup(group).paused;
}

void VolumeGroups::SetMasterVolume(float volume) {
    AudioState::Current().SetMasterVolume(volume);
}

float VolumeGroups::MasterVolume() {
    return AudioState::Current().MasterVolume();
}

}  // namespace Engine
